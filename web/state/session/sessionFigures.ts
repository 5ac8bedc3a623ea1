import type { ExerciseRecord } from "@/data/records/exercise";
import { isNonValidated } from "@/exercise/model/nonValidated";
import type { SessionContext } from "./exerciseSessionMachine";
import { type ExerciseStatuses, isFinished, MAX_ATTEMPTS } from "./exerciseStatus";

/** The working time. A pause that is still going on is not taken off until it ends. */
export function sessionElapsedMs(session: SessionContext): number {
  const { startTime, endTime, totalPausedDuration } = session;
  if (!startTime) return 0;
  return Math.max(0, (endTime || Date.now()) - startTime - totalPausedDuration);
}

export function finishedCount(session: SessionContext): number {
  return Object.values(session.exercises).filter(isFinished).length;
}

export function completionPercent(session: SessionContext): number {
  const { totalQuestions } = session.stats;
  return totalQuestions === 0 ? 0 : Math.round((finishedCount(session) / totalQuestions) * 100);
}

export function canAnswerExercise(session: SessionContext, exerciseId: string): boolean {
  const status = session.exercises[exerciseId];
  if (!status || status.isSkipped) return true;
  if (status.isCompleted) return false;
  return session.mode === "test" || status.isCorrect || status.attempts < MAX_ATTEMPTS;
}

/** Stored statuses with `nonValidated` read afresh, since an author may have changed it since. */
export function withNonValidatedFlags(
  statuses: ExerciseStatuses,
  exercises: readonly ExerciseRecord[],
): ExerciseStatuses {
  const unmarkedIds = new Set(exercises.filter(isNonValidated).map(({ id }) => id));
  return Object.fromEntries(
    Object.entries(statuses).map(([id, status]) => [
      id,
      { ...status, nonValidated: unmarkedIds.has(id) },
    ]),
  );
}
