import type { ChapterExerciseDraft } from "@/data/records/learnDraft";
import type { ProgressAction } from "@/data/records/progress";
import {
  chapterOrder,
  type ModuleOutline,
  nextChapterId,
} from "@/state/course/structure/chapterOrder";

export interface ContinueLearningInput {
  courseId: string;
  hierarchy: readonly ModuleOutline[] | null;
  /** Completed in either mode. */
  completedChapterIds: ReadonlySet<string>;
  /** The learner's learn-mode actions. */
  progressActions: readonly ProgressAction[];
  learnDraftOf(chapterId: string): ChapterExerciseDraft | null;
}

export interface ContinueLearningTarget {
  chapterId: string;
  clearLearnDraftChapterId?: string;
  autoStartLearn?: true;
}

function newestDraft(order: string[], { learnDraftOf }: ContinueLearningInput) {
  let newest: ChapterExerciseDraft | undefined;
  for (const draft of order.map(learnDraftOf)) {
    if (!draft || !order.includes(draft.chapterId)) continue;
    if (!newest || draft.savedAt > newest.savedAt) newest = draft;
  }
  return newest;
}

function latestStart(order: string[], { courseId, progressActions }: ContinueLearningInput) {
  let latest: { chapterId: string; time: number } | undefined;
  for (const action of progressActions) {
    if (action.type !== "CHAPTER_START") continue;
    if (action.courseId && action.courseId !== courseId) continue;
    const time = new Date(action.timestamp ?? 0).getTime();
    if (!latest || time >= latest.time) latest = { chapterId: action.id, time };
  }
  return latest && order.includes(latest.chapterId) ? latest : undefined;
}

function isFinished({ exerciseOrderIds, exercises }: ChapterExerciseDraft) {
  return exerciseOrderIds.every((id) => exercises[id]?.isCompleted && !exercises[id].isSkipped);
}

/** The chapter that Continue Learning opens; null for a course without chapters. */
export function continueLearningTarget(
  input: ContinueLearningInput,
): ContinueLearningTarget | null {
  const order = chapterOrder(input.hierarchy);
  const [first] = order;
  if (first === undefined) return null;

  const draft = newestDraft(order, input);
  const start = latestStart(order, input);
  const firstOpen = order.find((id) => !input.completedChapterIds.has(id));

  if (!draft) return { chapterId: firstOpen ?? start?.chapterId ?? first };
  if (isFinished(draft)) {
    return {
      chapterId: nextChapterId(order, draft.chapterId) ?? firstOpen ?? draft.chapterId,
      clearLearnDraftChapterId: draft.chapterId,
    };
  }
  if (start && start.time > draft.savedAt) return { chapterId: start.chapterId };
  return { chapterId: draft.chapterId, autoStartLearn: true };
}
