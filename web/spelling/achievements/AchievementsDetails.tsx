import { Tab, TabList, TabPanel, Tabs } from "react-aria-components";
import type { ModuleRecord } from "@/data/records/course";
import type { ProgressStats } from "@/data/records/progress";
import { Card } from "@/frame/controls/Card";
import { VisuallyHidden } from "@/frame/controls/VisuallyHidden";
import layout from "@/spelling/controls/layout.module.css";
import { SpellingDialog } from "@/spelling/controls/SpellingDialog";
import { Spoken } from "@/spelling/controls/Spoken";
import { reachableModules, useModulesWithStats } from "@/spelling/learner/useModulesWithStats";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import bronze from "@/spelling/pictures/badge-bronze.svg";
import gold from "@/spelling/pictures/badge-gold.svg";
import silver from "@/spelling/pictures/badge-silver.svg";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { visibleCourseModuleIds } from "@/state/course/templateCourse";
import styles from "./AchievementsDetails.module.css";
import { earnedBadges } from "./badges";

const MEDALS: Record<string, string> = { Gold: gold, Silver: silver };

interface ListProps {
  /** The modules to start from. */
  ids: string[];
  modules: ModuleRecord[];
  stats: ProgressStats | undefined;
}

export function AchievementsDetails({ onClose }: { onClose: () => void }) {
  const stats = useSpellingLearner().progress?.testStats;
  const ids = visibleCourseModuleIds(useCourseState().courseState.context.currentCourse);
  const list = { ids, modules: useModulesWithStats(stats), stats };

  return (
    <SpellingDialog
      title={
        <>
          <VisuallyHidden>Achievements details dialog box, </VisuallyHidden>Achievements
        </>
      }
      size="lg"
      closeLabel="close"
      onClose={onClose}
    >
      <Tabs className={layout.stack}>
        <TabList aria-label="Achievements" className={styles.tabs}>
          <Tab id="badges">Badges Earned</Tab>
          <Tab id="scoring">Scoring</Tab>
        </TabList>
        <TabPanel id="badges">
          <BadgeList {...list} />
        </TabPanel>
        <TabPanel id="scoring">
          <ScoreTree {...list} />
        </TabPanel>
      </Tabs>
    </SpellingDialog>
  );
}

function BadgeList({ ids, modules, stats }: ListProps) {
  const badges = earnedBadges(reachableModules(ids, modules), stats);
  if (badges.length === 0) return <p>You haven't earned any badges yet. Keep going!</p>;
  return (
    <ul className={layout.cards}>
      {badges.map(({ module, badge }) => (
        <Card as="li" key={module.id} className={layout.row}>
          <img src={MEDALS[badge] ?? bronze} alt={`${badge} Badge`} className={layout.picture} />
          {module.title}
        </Card>
      ))}
    </ul>
  );
}

function ScoreTree({ ids, modules, stats }: ListProps) {
  const listed = modules.filter(({ id }) => ids.includes(id));
  if (listed.length === 0) return null;
  return (
    <ul className={styles.scores}>
      {listed.map(({ id, title, submoduleIds = [] }) => {
        const { currentScore = 0, maxScore = 0 } = stats?.modules[id] ?? {};
        return (
          <li key={id}>
            <p>
              {title}{" "}
              <Spoken as={`score, ${currentScore} of ${maxScore}`}>
                {currentScore} / {maxScore}
              </Spoken>
            </p>
            <ScoreTree ids={submoduleIds} modules={modules} stats={stats} />
          </li>
        );
      })}
    </ul>
  );
}
