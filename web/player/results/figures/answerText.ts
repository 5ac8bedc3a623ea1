import type { ResultItem } from "@/data/records/attempt";
import { formatAnswerForDisplay, NOT_ANSWERED } from "@/exercise/answers/answerDisplay";
import { stepKeystrokeRows } from "@/exercise/answers/stepRows";
import { answerVerdict, isAnsweredByKeys } from "./reviewItems";

/** One text for all the steps of an action exercise; a step without keys shows a hyphen. */
export function stepsText(keysOfSteps: readonly string[]): string {
  return keysOfSteps.map((keys, index) => `Step ${index + 1}: ${keys || "-"}`).join("; ");
}

/** The learner's answer as one text, also where it is a list of keys. */
export function learnerAnswerText(item: ResultItem): string {
  const { exercise, status } = item;
  if (answerVerdict(item) === "missing") return NOT_ANSWERED;
  if (!isAnsweredByKeys(item) || typeof status.userAnswer === "string") {
    return formatAnswerForDisplay(exercise, status.userAnswer) || NOT_ANSWERED;
  }
  const rows = stepKeystrokeRows(exercise, status.userAnswer);
  if (!rows.some(({ matched }) => matched)) return "No keys were recorded";
  return stepsText(rows.map(({ matched, keystroke }) => (matched ? keystroke : "")));
}
