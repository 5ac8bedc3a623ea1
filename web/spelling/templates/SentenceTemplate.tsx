import { type KeyboardEvent, useRef } from "react";
import { focusAnswerField } from "@/frame/focus/answerField";
import { AnswerField } from "@/frame/forms/AnswerField";
import { QuestionFrame } from "./frame/QuestionFrame";
import { type TemplateProps, useSpellingQuestion, type Verdict } from "./frame/useSpellingQuestion";
import { matchPercentage, PASSING_MATCH, sentenceErrors } from "./rules/sentences";
import { acceptedAnswers } from "./rules/words";
import styles from "./templates.module.css";

/** Type the sentence that is heard. */
export function SentenceTemplate({ exercise }: TemplateProps) {
  const [sentence = ""] = acceptedAnswers(exercise);
  const field = useRef<HTMLTextAreaElement>(null);

  function judge(answer: string): Verdict {
    const match = matchPercentage(sentence, answer);
    if (match === 100) return "right";
    return match >= PASSING_MATCH ? "close" : "wrong";
  }
  const question = useSpellingQuestion(exercise, { judge });

  function onKeyDown(event: KeyboardEvent) {
    if (event.key !== "Enter") return;
    event.preventDefault();
    question.submit();
  }

  const errors =
    question.feedback?.verdict === "right" ? [] : sentenceErrors(sentence, question.answer);
  return (
    <QuestionFrame
      question={question}
      listen={{ type: "sentence", text: sentence }}
      onFocusAnswer={() => focusAnswerField(field.current)}
      feedbackDetails={
        errors.length > 0 && (
          <ul>
            {[...new Set(errors)].map((error) => (
              <li key={error}>{error}</li>
            ))}
          </ul>
        )
      }
    >
      <AnswerField>
        <label htmlFor="stsentencetyping" className={styles.label}>
          Your answer:
        </label>
        <textarea
          ref={field}
          id="stsentencetyping"
          className="input-base"
          placeholder="Please type your answer here"
          rows={3}
          spellCheck={false}
          readOnly={question.isLocked}
          value={question.answer}
          onChange={(event) => question.setAnswer(event.target.value)}
          onKeyDown={onKeyDown}
        />
      </AnswerField>
    </QuestionFrame>
  );
}
