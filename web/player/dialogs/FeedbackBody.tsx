import { formatAnswerForDisplay } from "@/exercise/answers/answerDisplay";
import type { Question } from "@/player/question/questionState";
import { CorrectAnswerBox, WrongAnswerBox } from "./AnswerBoxes";
import { Explanation } from "./Explanation";
import styles from "./feedback.module.css";

const MAX_LISTED_DIFFERENCES = 20;

/** The right answer and the explanation are held back while the learner may still try. */
export function AnswerFeedback({ question }: { question: Question }) {
  const { exercise, status, attemptsRemaining, formattedCorrectAnswer, explanation } = question;
  const AnswerBox = status?.isCorrect ? CorrectAnswerBox : WrongAnswerBox;
  const isOver = attemptsRemaining === 0;
  return (
    <>
      <AnswerBox>{formatAnswerForDisplay(exercise, status?.userAnswer)}</AnswerBox>
      {isOver && !status?.isCorrect && formattedCorrectAnswer && (
        <>
          <p className={styles.label}>The correct answer is</p>
          <CorrectAnswerBox>{formattedCorrectAnswer}</CorrectAnswerBox>
        </>
      )}
      {isOver && <Explanation text={explanation} />}
    </>
  );
}

export function ActionFeedback(props: { question: Question; differences: string[] }) {
  const { status, attemptsRemaining, explanation } = props.question;
  if (status?.isCorrect) {
    return (
      <>
        <p>Great job! Your file matches the expected outcome.</p>
        <Explanation text={explanation} />
      </>
    );
  }
  return (
    <>
      {attemptsRemaining === 0 && explanation ? (
        <Explanation text={explanation} />
      ) : (
        <p>Your file does not match the expected outcome. Please review the steps and try again.</p>
      )}
      <Differences summaries={props.differences} />
    </>
  );
}

function Differences({ summaries }: { summaries: string[] }) {
  if (summaries.length === 0) return null;
  const listed = [...summaries.slice(0, MAX_LISTED_DIFFERENCES).entries()];
  const leftOut = summaries.length - listed.length;
  return (
    <div className={styles.differences} data-verdict="wrong">
      <h3>{`Differences found (${summaries.length})`}</h3>
      <ol>
        {listed.map(([position, summary]) => (
          <li key={position}>{summary}</li>
        ))}
      </ol>
      {leftOut > 0 && <p>{`...and ${leftOut} more differences.`}</p>}
    </div>
  );
}
