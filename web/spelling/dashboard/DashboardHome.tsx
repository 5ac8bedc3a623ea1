import { Settings } from "lucide-react";
import type { Ref } from "react";
import { IconButton } from "@/frame/controls/IconButton";
import { AchievementsCard } from "@/spelling/achievements/AchievementsCard";
import layout from "@/spelling/controls/layout.module.css";
import type { SubViewName } from "@/spelling/learner/spellingData";
import { useCourseLabels } from "@/spelling/workflow/useCourseLabels";
import styles from "./dashboard.module.css";
import { ModuleTrail } from "./ModuleTrail";
import { QuickLinks } from "./QuickLinks";
import { SpellingModuleGrid } from "./SpellingModuleGrid";
import { SpellingModuleSearch } from "./SpellingModuleSearch";

interface DashboardHomeProps {
  settingsButton: Ref<HTMLButtonElement>;
  isSettingsOpen: boolean;
  onOpenSettings: () => void;
  onOpenAchievements: () => void;
  onOpenSubView: (name: SubViewName) => void;
}

export function DashboardHome(props: DashboardHomeProps) {
  const labels = useCourseLabels();
  return (
    <div className={styles.home}>
      <div className={layout.stack}>
        <div className={layout.row}>
          <IconButton
            ref={props.settingsButton}
            icon={<Settings />}
            label={labels.settings}
            size="lg"
            variant="outlined"
            aria-expanded={props.isSettingsOpen}
            onClick={props.onOpenSettings}
          />
          <SpellingModuleSearch />
        </div>
        <ModuleTrail />
        <SpellingModuleGrid />
      </div>
      <div className={layout.stack}>
        <QuickLinks onOpen={props.onOpenSubView} />
        <AchievementsCard onOpen={props.onOpenAchievements} />
      </div>
    </div>
  );
}
