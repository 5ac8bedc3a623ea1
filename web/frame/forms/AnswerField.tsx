import type { ComponentProps } from "react";
import { classNames } from "@/frame/styles/classNames";
import styles from "./AnswerField.module.css";

/** Goes around an input marked `data-learner-answer-input`, for `focusAnswerField` to work with. */
export function AnswerField({ className, children, ...rest }: ComponentProps<"div">) {
  return (
    <div {...rest} data-learner-answer-field className={classNames(styles.field, className)}>
      <span data-learner-answer-focus-proxy aria-hidden tabIndex={-1} className={styles.proxy} />
      {children}
    </div>
  );
}
