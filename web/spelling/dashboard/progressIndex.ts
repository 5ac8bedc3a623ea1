import type { ChapterRecord, ModuleRecord } from "@/data/records/course";
import { type LearningMode, normaliseMode } from "@/data/records/learningMode";
import type { ProgressAction } from "@/data/records/progress";
import { percentageOf } from "@/player/results/figures/resultStatistics";

export type WorkStatus = "completed" | "incomplete" | "notAttempted";

/** A learner can have thousands of actions and a card fifty chapters, so they are read once. */
export interface ProgressIndex {
  /** The chapters whose test has been taken. */
  completed: Set<string>;
  /** Everything that has been started or worked on, in either mode. */
  touched: Set<string>;
  answered: Record<LearningMode, Set<string>>;
}

export function indexProgress(actions: readonly ProgressAction[] | undefined, courseId: string) {
  const index: ProgressIndex = {
    completed: new Set(),
    touched: new Set(),
    answered: { learn: new Set(), test: new Set() },
  };
  for (const action of actions ?? []) {
    if (action.courseId && String(action.courseId) !== courseId) continue;
    const mode = normaliseMode(action.mode);
    const chapterId = action.data?.exercise?.hierarchy?.chapterId;
    index.touched.add(action.id);
    if (chapterId) index.touched.add(chapterId);
    if (action.type === "EXERCISE_COMPLETE") index.answered[mode].add(action.id);
    if (action.type === "CHAPTER_COMPLETE" && mode === "test") index.completed.add(action.id);
  }
  return index;
}

export function chapterStatusOf(index: ProgressIndex, chapterId: string): WorkStatus {
  if (index.completed.has(chapterId)) return "completed";
  return index.touched.has(chapterId) ? "incomplete" : "notAttempted";
}

export type ModuleTree = ReadonlyMap<string, ModuleRecord>;

function chapterIdsBelow(module: ModuleRecord | undefined, tree: ModuleTree): string[] {
  const deeper = (module?.submoduleIds ?? []).flatMap((id) => chapterIdsBelow(tree.get(id), tree));
  return [...(module?.chapterIds ?? []), ...deeper];
}

export function moduleStatusOf(
  index: ProgressIndex,
  module: ModuleRecord,
  tree: ModuleTree,
): WorkStatus {
  const statuses = chapterIdsBelow(module, tree).map((id) => chapterStatusOf(index, id));
  if (statuses.every((status) => status === "notAttempted")) return "notAttempted";
  return statuses.every((status) => status === "completed") ? "completed" : "incomplete";
}

export function chapterProgressPercent(
  index: ProgressIndex,
  { id, exerciseIds }: Pick<ChapterRecord, "id" | "exerciseIds">,
  mode: LearningMode,
): number {
  if (exerciseIds.length > 0 && mode === "test" && index.completed.has(id)) return 100;
  const answered = exerciseIds.filter((exerciseId) => index.answered[mode].has(exerciseId));
  return percentageOf(answered.length, exerciseIds.length);
}
