import { Award } from "lucide-react";
import styles from "./overview.module.css";

const badgeLabel = (badge: string) =>
  `${badge.toLowerCase().replace("level_", "Level ").replace("level", "Level")} Badge`;

export function ModuleBadgeNote({ badge }: { badge: string }) {
  return (
    <div className={styles.badgeNote}>
      <Award aria-hidden />
      <p>
        <strong>{badgeLabel(badge)}</strong>
        <br />
        On Completion
      </p>
    </div>
  );
}
