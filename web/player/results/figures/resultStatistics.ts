import type { ResultItem, ResultStatistics } from "@/data/records/attempt";
import type { ExerciseRecord } from "@/data/records/exercise";
import { isNonValidated } from "@/exercise/model/nonValidated";
import { type ExerciseStatuses, freshStatus, isFinished } from "@/state/session/exerciseStatus";

export function buildResultItems(
  statuses: ExerciseStatuses,
  exercises: readonly ExerciseRecord[],
): ResultItem[] {
  return exercises.map((exercise) => ({
    exercise,
    status: statuses[exercise.id] ?? freshStatus(exercise),
  }));
}

function sumMarks(items: readonly ResultItem[]): number {
  const sum = items.reduce((total, { exercise }) => total + (exercise.data.score ?? 0), 0);
  // Marks may be fractions, and 0.1 + 0.2 should not be read out with seventeen digits.
  return Number(sum.toFixed(6));
}

export function computeResultStatistics(items: readonly ResultItem[]): ResultStatistics {
  const marked = items.filter(({ exercise }) => !isNonValidated(exercise));
  const answered = marked.filter(({ status }) => isFinished(status));
  const correct = answered.filter(({ status }) => status.isCorrect);
  const skippedCount = items.filter(({ status }) => status.isSkipped).length;
  const notAnsweredCount = items.filter(({ status }) => !isFinished(status)).length;
  return {
    totalQuestions: items.length,
    completedCount: items.filter(({ status }) => status.isCompleted).length,
    skippedCount,
    unansweredCount: notAnsweredCount - skippedCount,
    notAnsweredCount,
    nonValidatedCount: items.length - marked.length,
    correctCount: correct.length,
    wrongCount: answered.length - correct.length,
    totalMarks: sumMarks(marked),
    earnedMarks: sumMarks(correct),
  };
}

export function percentageOf(achieved: number, total: number): number {
  return total > 0 ? Math.round((achieved / total) * 100) : 0;
}
