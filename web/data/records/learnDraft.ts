import type { ExerciseStatus } from "./answer";
import type { LearningMode } from "./learningMode";
import type { SyncStatus } from "./syncStatus";
import type { UserId } from "./user";

export interface WorkspaceGroupRecord {
  workspaceGroupId: string;
  workspaceRootExerciseId: string;
  envFilename: string;
  files: { filename: string; path: string }[];
  createdAt: number;
}

/** The working copies of practice files that belong to one attempt at a chapter. */
export interface ChapterAttemptManifest {
  version: 1;
  attemptId: string;
  courseId: string;
  chapterId: string;
  mode: LearningMode;
  createdAt: number;
  updatedAt: number;
  workspaceGroups: Record<string, WorkspaceGroupRecord>;
}

/** Where a learner stands in a chapter that they left half-way. */
export interface ChapterExerciseDraft {
  version: 1;
  savedAt: number;
  courseId: string;
  chapterId: string;
  mode: LearningMode;
  exercises: Record<string, ExerciseStatus>;
  currentExerciseId: string | null;
  maxVisitedExerciseId?: string | null;
  exerciseOrderIds: string[];
  /** The exercises whose result is already recorded as progress. */
  persistedProgressIds: string[];
  startTime: number | null;
  totalPausedDuration: number;
  attemptId?: string;
  chapterAttemptManifest?: ChapterAttemptManifest;
}

/** A learn draft as a row of the local database. */
export interface ChapterLearnSession extends ChapterExerciseDraft {
  userId: UserId;
  syncStatus?: SyncStatus;
  sessionVersion?: number;
  /** The row holds no draft and only asks the server to clear its copy. */
  pendingClear?: boolean;
}
