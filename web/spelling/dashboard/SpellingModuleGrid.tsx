import { useState } from "react";
import type { ModuleRecord } from "@/data/records/course";
import { Badge } from "@/frame/controls/Badge";
import layout from "@/spelling/controls/layout.module.css";
import { hasSubModules, ModuleCard } from "@/spelling/controls/ModuleCard";
import { SpellingModeDialog } from "@/spelling/controls/SpellingModeDialog";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { modulesOfLevel } from "./currentLevel";
import { MODULE_GRID_ID, useFirstCardFocus } from "./firstCardFocus";
import { moduleStatusOf } from "./progressIndex";
import { useModuleTree } from "./useModuleTree";
import { useOpenTopic } from "./useOpenTopic";
import { useProgressIndex } from "./useProgressIndex";

const moduleStatusLabel = {
  completed: { text: "Completed", variant: "success" },
  incomplete: { text: "Incomplete", variant: "warning" },
  notAttempted: { text: "Not Attempted", variant: "neutral" },
} as const;

function kindOf(module: ModuleRecord, parent: ModuleRecord | null): string {
  if (!hasSubModules(module)) return `${parent?.title ?? ""} topic`.trim();
  return parent ? `${parent.title} submodule` : "module";
}

export function SpellingModuleGrid() {
  const { context } = useCourseState().courseState;
  const { store } = useSpellingLearner();
  const openTopic = useOpenTopic();
  const index = useProgressIndex();
  const tree = useModuleTree();
  const [chosenLevel, setChosenLevel] = useState<ModuleRecord | null>(null);
  const modules = modulesOfLevel(context);
  useFirstCardFocus(tree !== undefined && modules.length > 0);
  if (!tree) return null;

  function choose(module: ModuleRecord) {
    if (!hasSubModules(module)) return setChosenLevel(module);
    void store({ stateOfDashboard: "" });
    openTopic(module);
  }

  return (
    <>
      <ul id={MODULE_GRID_ID} className={layout.cards}>
        {modules.map((module) => {
          const { text, variant } = moduleStatusLabel[moduleStatusOf(index, module, tree)];
          const spoken = `${kindOf(module, context.currentModule)} ${module.title} status is ${text}`;
          return (
            <ModuleCard
              key={module.id}
              module={module}
              spoken={spoken}
              onChoose={() => choose(module)}
            >
              <Badge variant={variant}>{text}</Badge>
            </ModuleCard>
          );
        })}
      </ul>
      {chosenLevel && (
        <SpellingModeDialog moduleId={chosenLevel.id} onClose={() => setChosenLevel(null)} />
      )}
    </>
  );
}
