import { actionsOfMode } from "@/data/progress/progressByMode";
import type { LearningMode } from "@/data/records/learningMode";
import type { ProgressStats, ProgressTotals, UserProgress } from "@/data/records/progress";
import type { CourseCompletion } from "@/state/course/courseContext";

type Stats = ProgressStats | null | undefined;
type Progress = UserProgress | null | undefined;

const isComplete = (totals: ProgressTotals | undefined) =>
  totals !== undefined && totals.totalExercises === totals.exercisesCompleted;

/** The finished modules among those that enclose the completed item, innermost first. */
export function completedModulesForEvent(event: CourseCompletion, stats: Stats): string[] {
  const enclosing = new Set([event.moduleId, ...event.parentModuleIds.toReversed()]);
  return [...enclosing].filter((id) => isComplete(stats?.modules[id]));
}

export function isCourseComplete(stats: Stats): boolean {
  return isComplete(stats?.course);
}

export function hasStartedCourseItem(id: string, progress: Progress, mode: LearningMode = "learn") {
  return actionsOfMode(progress?.actions, mode).some(
    (action) => action.id === id && action.type.endsWith("_START"),
  );
}

/** Whether any module, chapter or exercise of the course has been started or completed. */
export function hasCourseActivity(
  courseId: string,
  progress: Progress,
  mode: LearningMode = "learn",
) {
  return actionsOfMode(progress?.actions, mode).some(
    (action) => String(action.courseId) === courseId && !action.type.startsWith("COURSE_"),
  );
}
