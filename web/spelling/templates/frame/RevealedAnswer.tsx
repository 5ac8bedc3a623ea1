import { Spoken } from "@/spelling/controls/Spoken";
import { acceptedAnswers, spelledOut } from "@/spelling/templates/rules/words";
import styles from "./QuestionFrame.module.css";
import type { SpellingQuestion } from "./useSpellingQuestion";

/** Both spellings, letter by letter, once the tries are used up. */
export function RevealedAnswer({
  question,
  isChoice,
}: {
  question: SpellingQuestion;
  isChoice?: boolean;
}) {
  if (!question.feedback?.showAnswerDetails) return null;
  const given = isChoice ? question.answer : question.answer.toUpperCase();
  const correct = acceptedAnswers(question.exercise).join(",");
  return (
    <div className={styles.revealed}>
      <p>
        <Spoken as={`your answer is ${spelledOut(given)}.`}>
          Your answer is <strong>{given}</strong>.
        </Spoken>
      </p>
      <p>
        <Spoken as={`correct answer is ${spelledOut(correct)}.`}>
          Correct answer is <strong>{correct}</strong>.
        </Spoken>
      </p>
      <p>
        {isChoice
          ? "Please review the options carefully and try again."
          : "Please type and practice the correct spelling again."}
      </p>
    </div>
  );
}
