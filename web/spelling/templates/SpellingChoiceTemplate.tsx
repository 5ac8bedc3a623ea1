import { useState } from "react";
import { VisuallyHidden } from "@/frame/controls/VisuallyHidden";
import { shuffled } from "@/spelling/shuffled";
import { QuestionFrame } from "./frame/QuestionFrame";
import { RevealedAnswer } from "./frame/RevealedAnswer";
import { type TemplateProps, useSpellingQuestion } from "./frame/useSpellingQuestion";
import { acceptedAnswers, spelledOut } from "./rules/words";
import styles from "./templates.module.css";

/** Choose the right spelling. The options sound alike, so each is read letter by letter. */
export function SpellingChoiceTemplate({ exercise }: TemplateProps) {
  const correct = acceptedAnswers(exercise);
  const { incorrect = [] } = exercise.data.templateData;
  const [options] = useState(() => shuffled([...correct, ...incorrect].filter(Boolean)));
  const question = useSpellingQuestion(exercise);

  return (
    <>
      <VisuallyHidden tabIndex={-1}>Next Question</VisuallyHidden>
      <QuestionFrame
        question={question}
        listen={{ type: "word", text: correct[0] ?? "" }}
        feedbackDetails={<RevealedAnswer question={question} isChoice />}
      >
        <div className={styles.options}>
          {options.map((word, index) => {
            const isSelected = word === question.answer;
            const state = isSelected ? "selected" : "not selected";
            return (
              <button
                key={word}
                type="button"
                aria-label={`option ${index + 1} of ${options.length}, ${state} , ${spelledOut(word)}, `}
                aria-disabled={question.isLocked}
                data-selected={isSelected}
                onClick={() => question.isLocked || question.setAnswer(word)}
              >
                {String.fromCharCode(65 + index)}. {word}
              </button>
            );
          })}
        </div>
      </QuestionFrame>
    </>
  );
}
