import type { StepAnswer, UserAnswer } from "./answer";
import type { ExerciseRecord } from "./exercise";
import type { LearningMode } from "./learningMode";
import type { SyncStatus } from "./syncStatus";
import type { UserId } from "./user";

export type ProgressActionType =
  | "MODULE_START"
  | "MODULE_COMPLETE"
  | "CHAPTER_START"
  | "CHAPTER_COMPLETE"
  | "EXERCISE_START"
  | "EXERCISE_COMPLETE"
  | "COURSE_COMPLETE"
  | "COURSE_RESET";

export interface ProgressActionData {
  score?: number;
  userAnswer?: UserAnswer | null;
  userAnswerSteps?: StepAnswer[];
  exercise?: ExerciseRecord;
  /** On the spelling course's CHAPTER_START: the chapter's and its module's titles. */
  title?: string;
  currentModule?: string;
}

/** There is one per entity, type and mode: recording it again replaces the earlier one. */
export interface ProgressAction {
  /** The module, chapter, exercise or course that the action is about. */
  id: string;
  type: ProgressActionType;
  courseId: string;
  userId: UserId;
  mode: LearningMode;
  timestamp: Date;
  sessionId?: string;
  data?: ProgressActionData;
  syncStatus?: SyncStatus;
}

/** An action as a screen reports it: it is stored for the signed-in user, in learn mode by default. */
export type NewProgressAction = Omit<ProgressAction, "userId" | "mode" | "syncStatus"> &
  Partial<Pick<ProgressAction, "userId" | "mode">>;

export interface ProgressTotals {
  totalExercises: number;
  maxScore: number;
  currentScore: number;
  exercisesCompleted: number;
  exerciseIds: string[];
}

export interface ProgressStats {
  courseId: string;
  userId: UserId;
  mode: LearningMode;
  course: ProgressTotals;
  modules: Record<string, ProgressTotals>;
  chapters: Record<string, ProgressTotals>;
  createdAt: Date;
  updatedAt: Date;
  syncStatus?: SyncStatus;
}

export interface UserProgress {
  /** Both modes, of every course loaded so far. */
  actions: ProgressAction[];
  /** The current course's totals in learn mode. */
  stats: ProgressStats | null;
  testStats?: ProgressStats;
}
