import { Alert } from "@/frame/controls/Alert";
import { classNames } from "@/frame/styles/classNames";
import { CorrectAnswerBox } from "@/player/dialogs/AnswerBoxes";
import { Explanation } from "@/player/dialogs/Explanation";
import type { Question } from "@/player/question/questionState";
import { useNotesView } from "@/player/question/useNotesView";
import styles from "./notices.module.css";

/** The verdict for templates that have no feedback dialog. */
export function InlineAnswerFeedback(props: { question: Question; className?: string }) {
  const { showAnswer, formattedCorrectAnswer, explanation, attemptsRemaining } = props.question;
  useNotesView(showAnswer && explanation !== "");

  if (showAnswer) {
    return (
      <div className={classNames(styles.stack, props.className)}>
        <p>The correct answer is</p>
        <CorrectAnswerBox>{formattedCorrectAnswer}</CorrectAnswerBox>
        <Explanation text={explanation} />
      </div>
    );
  }
  if (attemptsRemaining === 0) return null;
  return (
    <Alert variant="warning" role="none" className={props.className}>
      {`Incorrect answer. ${attemptsRemaining} attempt${attemptsRemaining === 1 ? "" : "s"} remaining.`}
    </Alert>
  );
}
