import type { ReactNode } from "react";
import { correctMarkIcon, correctOptionIcon, wrongMarkIcon, wrongOptionIcon } from "./answerMarks";
import styles from "./feedback.module.css";

export function CorrectAnswerBox({ children }: { children: ReactNode }) {
  return (
    <div className={styles.answerBox} data-verdict="correct">
      {correctOptionIcon}
      <div className="authored-text">{children}</div>
      {correctMarkIcon}
    </div>
  );
}

export function WrongAnswerBox({ children }: { children: ReactNode }) {
  return (
    <div className={styles.answerBox} data-verdict="wrong">
      {wrongOptionIcon}
      <div className="authored-text">{children}</div>
      {wrongMarkIcon}
    </div>
  );
}
