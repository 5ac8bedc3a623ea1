import type { ExerciseStatus } from "./answer";
import type { ExerciseRecord } from "./exercise";
import type { LearningMode } from "./learningMode";
import type { SyncStatus } from "./syncStatus";
import type { UserId } from "./user";

export interface ResultItem {
  exercise: ExerciseRecord;
  status: ExerciseStatus;
}

export interface ResultStatistics {
  totalQuestions: number;
  completedCount: number;
  skippedCount: number;
  unansweredCount: number;
  notAnsweredCount: number;
  nonValidatedCount: number;
  correctCount: number;
  wrongCount: number;
  totalMarks: number;
  earnedMarks: number;
}

export interface SpellingIncorrectRow {
  questionType: string;
  questionDescription: string;
  userAnswer: string;
  correctAnswer: string;
}

export interface SpellingResultPresentation {
  resultMessage: string;
  correctExercises: number;
  totalExercises: number;
  earnedPoints: number;
  maxPoints: number;
  incorrectRows: SpellingIncorrectRow[];
}

/** A finished attempt, complete enough to be shown again without its course. */
export interface AttemptSnapshot {
  version: 1;
  attemptId: string;
  userId: UserId;
  courseId: string;
  courseTitle: string;
  courseThumbnailUrl?: string;
  moduleId?: string;
  moduleTitle?: string;
  chapterId: string;
  chapterTitle: string;
  mode: LearningMode;
  completedAt: string;
  elapsedMs: number;
  scorePercentage: number;
  statistics: ResultStatistics;
  chapterSummaryLines: string[];
  resultItems: ResultItem[];
  kind?: "spelling-tool";
  spellingTool?: SpellingResultPresentation;
}

export interface AttemptHistoryEntry {
  attemptId: string;
  userId: UserId;
  courseId: string;
  chapterId: string;
  mode: LearningMode;
  /** ISO 8601, so that the texts sort by time. */
  completedAt: string;
  updatedAt: string;
  snapshot: AttemptSnapshot;
  syncStatus?: SyncStatus;
}
