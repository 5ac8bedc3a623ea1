import { useRef } from "react";
import { afterPaint } from "@/frame/focus/afterPaint";
import { focusAnswerField } from "@/frame/focus/answerField";
import { focusNow } from "@/frame/focus/moveFocus";
import { AnswerField } from "@/frame/forms/AnswerField";
import { LiveMessage } from "@/spelling/controls/LiveMessage";
import { QuestionFrame } from "./frame/QuestionFrame";
import { RevealedAnswer } from "./frame/RevealedAnswer";
import { useLetterInput } from "./frame/useLetterInput";
import { type TemplateProps, useSpellingQuestion } from "./frame/useSpellingQuestion";
import { acceptedAnswers } from "./rules/words";
import styles from "./templates.module.css";

/** Holds the place of an empty box in the answer. */
const BLANK = " ";

/** Fill in a word's vowels, or its consonants, one box for each. */
export function MissingLettersTemplate({ exercise }: TemplateProps) {
  const [word = ""] = acceptedAnswers(exercise);
  const showVowels = exercise.data.templateData.showVowels === true;
  const question = useSpellingQuestion(exercise, {
    isComplete: (answer) => answer !== "" && !answer.includes(BLANK),
  });
  const { message, inputProps } = useLetterInput(question.submit);
  const row = useRef<HTMLDivElement>(null);
  const firstGap = () => row.current?.querySelector<HTMLElement>("input:not([readonly])");

  const boxes = [...word].map((letter, index) => {
    const isGiven = /[aeiou]/i.test(letter) === showVowels;
    const value = isGiven ? letter : (question.answer[index] ?? BLANK).trim();
    return { position: index + 1, value, isFixed: isGiven || question.isLocked };
  });

  function type(position: number, letter: string) {
    const letters = boxes.map((box) => (box.position === position ? letter : box.value) || BLANK);
    question.setAnswer(letters.join("").toUpperCase());
  }

  function nameOf({ position, value, isFixed }: (typeof boxes)[number]) {
    const isLast = position === boxes.length;
    if (isFixed) return `${isLast ? "last letter" : `letter${position}`}, ${value}`;
    return `enter ${isLast ? "last missing letter" : `missing letter${position}`}, press Alt+I.`;
  }

  return (
    <QuestionFrame
      question={question}
      listen={{ type: "word", text: word }}
      onFocusAnswer={() => focusAnswerField(firstGap())}
      onTryAgain={() => afterPaint(() => focusNow(firstGap()))}
      feedbackDetails={<RevealedAnswer question={question} />}
    >
      <AnswerField ref={row} className={styles.letters}>
        {boxes.map((box) => (
          <input
            {...inputProps}
            key={box.position}
            aria-label={nameOf(box)}
            maxLength={1}
            readOnly={box.isFixed}
            value={box.value}
            onChange={(event) => type(box.position, event.target.value)}
          />
        ))}
      </AnswerField>
      <LiveMessage>{message}</LiveMessage>
    </QuestionFrame>
  );
}
