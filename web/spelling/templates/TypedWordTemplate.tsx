import { useRef, useState } from "react";
import { focusAnswerField } from "@/frame/focus/answerField";
import { AnswerField } from "@/frame/forms/AnswerField";
import { classNames } from "@/frame/styles/classNames";
import { LiveMessage } from "@/spelling/controls/LiveMessage";
import { Spoken } from "@/spelling/controls/Spoken";
import { QuestionFrame } from "./frame/QuestionFrame";
import { RevealedAnswer } from "./frame/RevealedAnswer";
import { useLetterInput } from "./frame/useLetterInput";
import { type TemplateProps, useSpellingQuestion } from "./frame/useSpellingQuestion";
import { acceptedAnswers, jumbled, spelledOut } from "./rules/words";
import styles from "./templates.module.css";

const WRONG_LETTERS = "Incorrect Answer: Input letters do not match the hint letters.";

/** Type the word that is heard, or whose letters are given jumbled. */
export function TypedWordTemplate({ exercise }: TemplateProps) {
  const { custom, templateData } = exercise.data;
  const [word = ""] = acceptedAnswers(exercise);
  const [jumble] = useState(() => (custom?.jumbleWord ? jumbled(word) : ""));
  const question = useSpellingQuestion(exercise, { practiceAfterReveal: true });
  const { message, inputProps } = useLetterInput(question.submit);
  const field = useRef<HTMLInputElement>(null);

  return (
    <QuestionFrame
      question={question}
      listen={{ type: "word", text: jumble ? spelledOut(jumble) : word }}
      onFocusAnswer={() => focusAnswerField(field.current)}
      wrongAnswerText={custom?.unscrambleWord ? WRONG_LETTERS : undefined}
      feedbackDetails={<RevealedAnswer question={question} />}
    >
      {jumble && (
        <p>
          <Spoken as={`Your word is, ${spelledOut(jumble)}`}>
            Your word is: <strong className={styles.word}>{jumble}</strong>
          </Spoken>
        </p>
      )}
      <AnswerField>
        <label htmlFor="fib-input" className={styles.label}>
          Your answer:
        </label>
        <input
          {...inputProps}
          ref={field}
          id="fib-input"
          className={classNames("input-base", styles.word)}
          aria-label="Answer here, press Alt+I."
          placeholder="ANSWER HERE"
          maxLength={Array.isArray(templateData.correct) ? word.length : 50}
          readOnly={question.isLocked}
          value={question.answer}
          onChange={(event) => question.setAnswer(event.target.value)}
        />
      </AnswerField>
      <LiveMessage>{message}</LiveMessage>
    </QuestionFrame>
  );
}
