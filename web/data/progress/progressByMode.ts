import type { StepAnswer, UserAnswer } from "@/data/records/answer";
import { type LearningMode, normaliseMode } from "@/data/records/learningMode";
import type {
  ProgressAction,
  ProgressActionType,
  ProgressStats,
  UserProgress,
} from "@/data/records/progress";

type Actions = readonly ProgressAction[] | null | undefined;

export function actionsOfMode(actions: Actions, mode: LearningMode): ProgressAction[] {
  return (actions ?? []).filter((action) => normaliseMode(action.mode) === mode);
}

export function statsOfMode(
  progress: UserProgress | null | undefined,
  mode: LearningMode,
): ProgressStats | undefined {
  return (mode === "test" ? progress?.testStats : progress?.stats) ?? undefined;
}

/** An action without a course counts for every course. */
export function idsOfActionType(
  actions: Actions,
  { mode, type, courseId }: { mode: LearningMode; type: ProgressActionType; courseId?: string },
): Set<string> {
  const inCourse = (action: ProgressAction) =>
    courseId === undefined || !action.courseId || String(action.courseId) === String(courseId);
  const matching = actionsOfMode(actions, mode).filter((a) => a.type === type && inCourse(a));
  return new Set(matching.map((action) => String(action.id)));
}

export function learnStartedChapterIds(actions: Actions, courseId?: string): Set<string> {
  return idsOfActionType(actions, { mode: "learn", type: "CHAPTER_START", courseId });
}

export function learnCompletedChapterIds(actions: Actions, courseId?: string): Set<string> {
  return idsOfActionType(actions, { mode: "learn", type: "CHAPTER_COMPLETE", courseId });
}

export function testCompletedChapterIds(actions: Actions, courseId?: string): Set<string> {
  return idsOfActionType(actions, { mode: "test", type: "CHAPTER_COMPLETE", courseId });
}

/** For many chapters, build the set once with `idsOfActionType`. */
export function isChapterCompletedInMode(
  actions: Actions,
  { mode, chapterId, courseId }: { mode: LearningMode; chapterId: string; courseId?: string },
): boolean {
  return idsOfActionType(actions, { mode, type: "CHAPTER_COMPLETE", courseId }).has(chapterId);
}

export interface ExerciseCompletion {
  completed: boolean;
  score: number;
  userAnswer: UserAnswer | null;
  userAnswerSteps: StepAnswer[] | null;
}

export function getExerciseCompletion(query: {
  userActions: Actions;
  exerciseId: string | undefined;
  mode?: LearningMode;
}): ExerciseCompletion {
  const action = actionsOfMode(query.userActions, query.mode ?? "learn").find(
    ({ id, type }) => type === "EXERCISE_COMPLETE" && String(id) === query.exerciseId,
  );
  return {
    completed: action !== undefined,
    score: action?.data?.score ?? 0,
    userAnswer: action?.data?.userAnswer ?? null,
    userAnswerSteps: action?.data?.userAnswerSteps ?? null,
  };
}
