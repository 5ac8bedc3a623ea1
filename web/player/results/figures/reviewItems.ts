import type { ExerciseStatus } from "@/data/records/answer";
import type { ResultItem } from "@/data/records/attempt";
import { expectedAnswerOf } from "@/exercise/answers/answerChecking";
import { formatCorrectAnswer, formatDynamicValue } from "@/exercise/answers/answerDisplay";
import { isNonValidated } from "@/exercise/model/nonValidated";
import { hasSubQuestion } from "@/exercise/model/subQuestion";
import { isActionExercise, isDynamicAnswerExercise } from "@/exercise/model/templates";
import { isFinished } from "@/state/session/exerciseStatus";

export interface ReviewItem extends ResultItem {
  /** The position in the chapter, from 1. */
  originalIndex: number;
}

export type AnswerVerdict = "missing" | "wrong" | "ok";

export function needsReview({ exercise, status }: ResultItem): boolean {
  return !isFinished(status) || (!status.isCorrect && !isNonValidated(exercise));
}

export function isAnsweredNonValidated({ exercise, status }: ResultItem): boolean {
  return isNonValidated(exercise) && isFinished(status);
}

export function reviewItemsWhere(
  items: readonly ResultItem[],
  holds: (item: ResultItem) => boolean,
): ReviewItem[] {
  return items.map((item, index) => ({ ...item, originalIndex: index + 1 })).filter(holds);
}

function isUnanswered({ isSkipped, userAnswer }: ExerciseStatus): boolean {
  return isSkipped || userAnswer == null || (Array.isArray(userAnswer) && userAnswer.length === 0);
}

/** The last try at a question that was left unfinished is as wrong as any other miss. */
export function answerVerdict({ exercise, status }: ResultItem): AnswerVerdict {
  if (isUnanswered(status)) return "missing";
  return status.isCorrect || isNonValidated(exercise) ? "ok" : "wrong";
}

/** An exercise whose answer is the keys that were pressed. */
export function isAnsweredByKeys({ exercise }: ResultItem): boolean {
  return isActionExercise(exercise) && !hasSubQuestion(exercise);
}

/** Nothing for a question about the desktop that was never read. */
export function correctAnswerText({ exercise, status }: ResultItem): string | undefined {
  if (!isDynamicAnswerExercise(exercise)) {
    return formatCorrectAnswer(exercise, expectedAnswerOf(exercise));
  }
  return isUnanswered(status) ? undefined : formatDynamicValue(status.expectedAnswer) || undefined;
}
