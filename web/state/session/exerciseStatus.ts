import type { ExerciseStatus, UserAnswer } from "@/data/records/answer";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { LearningMode } from "@/data/records/learningMode";
import { isNonValidated } from "@/exercise/model/nonValidated";

/** The tries that a question gets in learn mode. */
export const MAX_ATTEMPTS = 3;

export type ExerciseStatuses = Record<string, ExerciseStatus>;

export interface Submission {
  answer: UserAnswer | null;
  isCorrect: boolean;
  /** The answer was accepted without a check. */
  skipValidation?: boolean;
  expectedAnswer?: unknown;
  /** Keeps a learn question open after its answer was revealed, until the learner gets it right. */
  practiceAfterReveal?: boolean;
}

export function freshStatus(exercise: ExerciseRecord): ExerciseStatus {
  return {
    exerciseId: exercise.id,
    attempts: 0,
    userAnswer: null,
    expectedAnswer: null,
    isSkipped: false,
    isCorrect: false,
    showAnswer: false,
    isCompleted: false,
    isLocked: false,
    nonValidated: isNonValidated(exercise),
  };
}

/** Answered for good. A skipped exercise is completed too, but can be taken up again. */
export function isFinished(status: ExerciseStatus | undefined): boolean {
  return status?.isCompleted === true && !status.isSkipped;
}

/** Finished or skipped: the learner may move past it. */
export function isDealtWith(status: ExerciseStatus | undefined): boolean {
  return status !== undefined && (status.isCompleted || status.isSkipped);
}

export function isExerciseLocked(status: ExerciseStatus | undefined): boolean {
  if (!status || status.isSkipped) return false;
  return status.isLocked === true || status.isCorrect || status.attempts >= MAX_ATTEMPTS;
}

export function unfinishedCount(
  exercises: readonly ExerciseRecord[],
  statuses: ExerciseStatuses,
): number {
  return exercises.filter(({ id }) => !isFinished(statuses[id])).length;
}

export function isEveryExerciseCompleted(
  exercises: readonly ExerciseRecord[],
  statuses: ExerciseStatuses,
): boolean {
  return unfinishedCount(exercises, statuses) === 0;
}

export function afterSkip(status: ExerciseStatus): ExerciseStatus {
  return { ...status, isSkipped: true, isCompleted: true, userAnswer: null, isLocked: false };
}

function acceptsAnswer(status: ExerciseStatus, mode: LearningMode, submission: Submission) {
  if (mode === "test") return !isFinished(status);
  if (status.isLocked) return false;
  const isOutOfTries = status.attempts >= MAX_ATTEMPTS && !status.isCorrect;
  return !isOutOfTries || submission.isCorrect || submission.practiceAfterReveal === true;
}

/** The attempt rules: three tries and then the answer in learn mode, one try in test mode. */
export function afterAnswer(
  status: ExerciseStatus,
  mode: LearningMode,
  submission: Submission,
): ExerciseStatus {
  if (!acceptsAnswer(status, mode, submission)) return status;

  const { answer, isCorrect, skipValidation = false } = submission;
  const isPractice = mode === "learn" && submission.practiceAfterReveal === true;
  const attempts = isPractice ? Math.min(status.attempts + 1, MAX_ATTEMPTS) : status.attempts + 1;
  const isLastMiss = mode === "learn" && !isCorrect && attempts >= MAX_ATTEMPTS;
  const closes = mode === "test" || isCorrect || skipValidation || (isLastMiss && !isPractice);
  const isCompleted = closes || (isFinished(status) && !isLastMiss);

  return {
    ...status,
    attempts,
    userAnswer: answer,
    expectedAnswer:
      submission.expectedAnswer === undefined
        ? (status.expectedAnswer ?? null)
        : submission.expectedAnswer,
    isCorrect: isCorrect && !skipValidation,
    showAnswer: skipValidation || isLastMiss || (status.showAnswer && !status.isSkipped),
    isCompleted,
    isSkipped: status.isSkipped && !isCompleted,
    isLocked: closes,
    validationSkipped: skipValidation,
  };
}
