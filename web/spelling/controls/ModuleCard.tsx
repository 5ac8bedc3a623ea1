import { BookOpen, Layers } from "lucide-react";
import type { ReactNode } from "react";
import type { ModuleRecord } from "@/data/records/course";
import styles from "./ModuleCard.module.css";

export const hasSubModules = (module: ModuleRecord) => Boolean(module.submoduleIds?.length);

interface ModuleCardProps {
  module: ModuleRecord;
  spoken: string;
  /** The topic that the module belongs to, where the screen does not say. */
  topic?: string;
  opensDialog?: boolean;
  onChoose: () => void;
  /** The card's footer. */
  children?: ReactNode;
}

/** An item of a list of cards. */
export function ModuleCard(props: ModuleCardProps) {
  const { module, spoken, topic, opensDialog = !hasSubModules(module), onChoose, children } = props;
  const Icon = hasSubModules(module) ? Layers : BookOpen;
  return (
    <li>
      <button
        type="button"
        aria-label={spoken}
        aria-description={topic}
        aria-haspopup={opensDialog ? "dialog" : undefined}
        className={styles.card}
        onClick={onChoose}
      >
        <Icon aria-hidden className={styles.icon} />
        <span className={styles.title}>{module.title}</span>
        {topic}
        {children}
      </button>
    </li>
  );
}
