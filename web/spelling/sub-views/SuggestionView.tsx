import { useCallback, useState } from "react";
import { statsOfMode } from "@/data/progress/progressByMode";
import { fetchRecentChapterStartedActions } from "@/data/progress/progressQueries";
import type { ModuleRecord } from "@/data/records/course";
import { ModuleCard } from "@/spelling/controls/ModuleCard";
import { SpellingModeDialog } from "@/spelling/controls/SpellingModeDialog";
import { useLocalQuery } from "@/spelling/learner/useLocalQuery";
import { reachableModules, useModulesWithStats } from "@/spelling/learner/useModulesWithStats";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { visibleCourseModuleIds } from "@/state/course/templateCourse";
import { SubViewFrame, type SubViewProps } from "./SubViewFrame";
import { modulesOfInterest, suggestedLevels } from "./suggestions";

export function SuggestionView({ onClose }: SubViewProps) {
  const { context: course, courseState } = useCourseState();
  const { currentCourse } = courseState.context;
  const { user, progress, courseId, mode, data, store } = useSpellingLearner();
  const userId = user?.id;
  const [chosenId, setChosenId] = useState<string | null>(null);

  const modules = useModulesWithStats(statsOfMode(progress, mode));
  const query = useCallback(async () => {
    const starts = await fetchRecentChapterStartedActions({ courseId, userId, howMany: 10 });
    const reachable = reachableModules(visibleCourseModuleIds(currentCourse), modules);
    return suggestedLevels(
      reachable,
      starts.map(({ id }) => id),
    );
  }, [courseId, userId, currentCourse, modules]);
  const levels = useLocalQuery(query, []) ?? [];
  const interesting = modulesOfInterest(modules, data.interest);

  const opensDirectly = (module: ModuleRecord) =>
    interesting.includes(module) &&
    module.submoduleIds?.length === 0 &&
    Boolean(module.chapterIds?.length);

  function choose(module: ModuleRecord) {
    if (!opensDirectly(module)) return setChosenId(module.id);
    void store({ stateOfDashboard: "suggestion" });
    course.send({ type: "LOAD_ANY_MODULE", moduleId: module.id });
    onClose();
  }

  return (
    <>
      <SubViewFrame name="Suggestions" onClose={onClose}>
        {[...new Set([...interesting, ...levels])].map((module) => (
          <ModuleCard
            key={module.id}
            module={module}
            spoken={`${module.title} module`}
            opensDialog={!opensDirectly(module)}
            onChoose={() => choose(module)}
            topic={modules.find(({ submoduleIds }) => submoduleIds?.includes(module.id))?.title}
          />
        ))}
      </SubViewFrame>
      {chosenId && (
        <SpellingModeDialog
          moduleId={chosenId}
          origin="suggestion"
          onChosen={onClose}
          onClose={() => setChosenId(null)}
        />
      )}
    </>
  );
}
