import type { ExerciseStatus } from "@/data/records/answer";
import { type ExerciseStatuses, isFinished } from "./exerciseStatus";

export interface SessionStats {
  totalQuestions: number;
  completedCount: number;
  skippedCount: number;
  nonValidatedCount: number;
  correctCount: number;
  wrongCount: number;
}

export function sessionStatsOf(statuses: ExerciseStatuses): SessionStats {
  const all = Object.values(statuses);
  const count = (holds: (status: ExerciseStatus) => unknown) => all.filter(holds).length;
  const isMarked = (status: ExerciseStatus) => isFinished(status) && !status.nonValidated;
  return {
    totalQuestions: all.length,
    completedCount: count((status) => status.isCompleted),
    skippedCount: count((status) => status.isSkipped),
    nonValidatedCount: count((status) => status.nonValidated),
    correctCount: count((status) => isMarked(status) && status.isCorrect),
    wrongCount: count((status) => isMarked(status) && !status.isCorrect),
  };
}
