import { useId, useState } from "react";
import { LiveMessage } from "@/spelling/controls/LiveMessage";
import { useLiveMessage } from "@/spelling/controls/useLiveMessage";
import { shuffled } from "@/spelling/shuffled";
import { QuestionFrame } from "./frame/QuestionFrame";
import { type TemplateProps, useSpellingQuestion } from "./frame/useSpellingQuestion";
import styles from "./templates.module.css";

/** The answer is the JSON text of the chosen words by item id. Unreadable text chooses nothing. */
function choicesOf(answer: string): Record<number, string | undefined> {
  try {
    return { ...JSON.parse(answer) };
  } catch {
    return {};
  }
}

/** Match each definition with its word. */
export function DropdownTemplate({ exercise }: TemplateProps) {
  const { items = [] } = exercise.data.templateData;
  const [rows] = useState(() => shuffled(items.map((item, index) => ({ ...item, id: index + 1 }))));
  const question = useSpellingQuestion(exercise, {
    isComplete: (answer) => rows.every(({ id }) => choicesOf(answer)[id]),
    judge: (answer) =>
      rows.every(({ id, word }) => choicesOf(answer)[id] === word) ? "right" : "wrong",
  });
  const choices = choicesOf(question.answer);
  const [message, say] = useLiveMessage(100);
  const hintId = useId();
  const available = `${items.length} options available.`;

  return (
    <QuestionFrame question={question}>
      {rows.map(({ id, definition }, index) => (
        <div key={id} className={styles.match}>
          <p aria-hidden>
            {index + 1}. {definition}
          </p>
          <select
            className="input-base"
            aria-label={`Select answer for item ${index + 1} of ${rows.length}: ${definition}`}
            aria-describedby={hintId}
            disabled={question.isLocked}
            value={choices[id] ?? ""}
            onFocus={() =>
              say(
                `Dropdown for item ${index + 1}: ${definition}. ${available} Use arrow keys or type to select.`,
              )
            }
            onKeyDown={({ key }) => {
              if (key === "Enter" || key === " ") say(`Dropdown opened. ${available}`);
            }}
            onChange={({ target: { value } }) => {
              question.setAnswer(JSON.stringify({ ...choices, [id]: value }));
              say(`Selected "${value}" for item ${index + 1}.`);
            }}
          >
            <option value="" hidden>
              Select an answer
            </option>
            {items.map(({ word }, place) => (
              <option key={word} value={word} aria-label={`Option ${place + 1}: ${word}`}>
                {word}
              </option>
            ))}
          </select>
        </div>
      ))}
      <p id={hintId} hidden>
        Select the correct answer from the dropdown menu. Use arrow keys to navigate options.
      </p>
      <LiveMessage id="dropdown-announcements">{message}</LiveMessage>
    </QuestionFrame>
  );
}
