import { VisuallyHidden } from "@/frame/controls/VisuallyHidden";
import { classNames } from "@/frame/styles/classNames";
import type { Question } from "@/player/question/questionState";
import { finishedCount } from "@/state/session/sessionFigures";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { AttemptsBox } from "./AttemptsBox";
import { QuestionChips } from "./QuestionChips";
import styles from "./QuestionHeader.module.css";

export function QuestionHeader({
  question,
  className,
}: {
  question: Question;
  className?: string;
}) {
  const { context: session } = useExerciseSession();
  const { totalQuestions, skippedCount } = session.stats;
  const answered = finishedCount(session);
  const counts = [
    `${answered} answered`,
    `${skippedCount} skipped`,
    `${totalQuestions - answered - skippedCount} remaining`,
  ];

  return (
    <div className={classNames(styles.header, className)}>
      <div className={styles.facts}>
        <VisuallyHidden as="p">{counts.join(", ")}</VisuallyHidden>
        <p aria-hidden className={styles.counts}>
          {counts.join(" • ")}
        </p>
        <QuestionChips question={question} />
      </div>
      {question.mode === "learn" && <AttemptsBox attempts={question.attempts} />}
    </div>
  );
}
