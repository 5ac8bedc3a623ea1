import type { KeyboardEvent } from "react";
import { AnswerField } from "@/frame/forms/AnswerField";
import { shortcutLabel } from "@/frame/shortcuts/platformInfo";
import { classNames } from "@/frame/styles/classNames";
import type { AnswerWidgetProps } from "@/frame/templates/templateRegistry";
import styles from "./TextAnswerExerciseTemplate.module.css";

const MAX_LENGTH = 100;
const LABEL = "Enter your answer";

/** The field for short answers, and for dynamic answers of every input kind. */
export function TextAnswerExerciseTemplate(props: AnswerWidgetProps) {
  const { exercise, userAnswer, isDisabled, isCompleted } = props;
  const text = typeof userAnswer === "string" ? userAnswer : "";
  const inputId = `text-answer-input-${exercise.id}`;

  function submitOnEnter(event: KeyboardEvent) {
    // Enter also confirms a word that an input method is composing.
    if (event.key !== "Enter" || event.nativeEvent.isComposing || isCompleted) return;
    // Alt+Enter, Start Attempt, has been handled by the time that it gets here.
    if (event.defaultPrevented) return;
    event.preventDefault();
    props.onRequestSubmit?.();
  }

  return (
    <div className={styles.widget}>
      <label aria-hidden id={`text-answer-label-${exercise.id}`} htmlFor={inputId}>
        {LABEL}
      </label>
      <AnswerField>
        <input
          data-learner-answer-input
          id={inputId}
          name={exercise.id}
          type="text"
          autoComplete="off"
          maxLength={MAX_LENGTH}
          disabled={isDisabled}
          aria-label={`${LABEL}, shortcut ${shortcutLabel("I")}`}
          aria-describedby={props.questionDescribedById}
          className={classNames("input-base", styles.input)}
          value={text}
          onChange={({ target: { value } }) => {
            if (value.length <= MAX_LENGTH) props.onAnswerChange?.(value);
          }}
          onKeyDown={submitOnEnter}
        />
        <span aria-hidden className={styles.counter}>
          {text.length}/{MAX_LENGTH}
        </span>
      </AnswerField>
    </div>
  );
}

/** Every input kind of a dynamic answer is typed, under this name of its own. */
export function DynamicAnswerExerciseTemplate(props: AnswerWidgetProps) {
  return <TextAnswerExerciseTemplate {...props} />;
}
