import type { SpellingFeedback, SpellingFeedbackSet } from "@/data/records/course";
import { shuffled } from "@/spelling/shuffled";

/** The first two misses take their words in turn; any other answer takes them at random. */
export function feedbackEntry(
  texts: SpellingFeedbackSet["learn"] | undefined,
  isCorrect: boolean,
  attempts: number,
): SpellingFeedback {
  const entries = texts?.[isCorrect ? "correct" : "incorrect"] ?? [];
  const inTurn =
    !isCorrect && attempts <= 2 ? (entries[attempts - 1] ?? entries.at(-1)) : undefined;
  // Without a dialog there would be no way on from the question.
  const plain = { title: isCorrect ? "Well done!" : "Incorrect", itext: "", button: "" };
  return inTurn ?? shuffled(entries)[0] ?? plain;
}
