import { formatDynamicValue } from "@/exercise/answers/answerDisplay";
import type { Question } from "@/player/question/questionState";
import { MAX_ATTEMPTS } from "@/state/session/exerciseStatus";
import type { MarkedAnswer } from "./markAction";

const sentences = (...parts: (string | false)[]) => parts.filter(Boolean).join(" ");

/**
 * What is said after a learn-mode answer, given the question as it stood before that answer.
 * Nothing where the feedback dialog says it all.
 */
export function outcomeMessage(question: Question, marked: MarkedAnswer): string | undefined {
  const { marking, explanation, formattedCorrectAnswer } = question;
  if (marking === "unchecked") {
    return sentences("Answer submitted.", explanation && "Notes dialog opened.");
  }
  const isProbed = marking === "probe" && !question.isAlwaysPass;
  if (!isProbed && question.hasFeedbackDialog) return undefined;

  const triesLeft = MAX_ATTEMPTS - (question.attempts + 1);
  if (!marked.isCorrect && triesLeft > 0) {
    return `Incorrect. ${triesLeft} ${triesLeft === 1 ? "attempt" : "attempts"} remaining.`;
  }
  const verdict = marked.isCorrect ? "Correct." : "No attempts remaining.";
  if (isProbed) {
    // Read as it is shown: a list with its commas, a position by its row and column.
    const expected = formatDynamicValue(marked.expectedAnswer);
    return sentences(verdict, expected !== "" && `The answer is ${expected}.`);
  }
  const namesAnswer = marked.isCorrect && formattedCorrectAnswer;
  return sentences(
    namesAnswer ? `The correct answer is ${formattedCorrectAnswer}.` : verdict,
    explanation,
  );
}
