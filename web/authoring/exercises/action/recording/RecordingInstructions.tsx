import { Fragment } from "react";
import layout from "@/authoring/forms/formLayout.module.css";
import styles from "./recording.module.css";
import { RECORDING_KEYWORDS as KEYWORDS } from "./recordingKeywords";

const INSTRUCTIONS = [
  { words: KEYWORDS.stepStart, purpose: "to start a new step." },
  { words: KEYWORDS.typing, purpose: "before typing text." },
  { words: KEYWORDS.preCommand, purpose: "for pre-step instructions." },
  { words: KEYWORDS.instruction, purpose: "for main instructions." },
  {
    words: ["VALIDATION KEY"],
    purpose: 'to manually speak the key combination (e.g., "validation key control plus s").',
  },
  { words: KEYWORDS.complete, purpose: "to finish the current step." },
];

export function RecordingInstructions() {
  return (
    <div className={layout.inset}>
      <h3>Instructions To Record</h3>
      <ul className={styles.instructions}>
        {INSTRUCTIONS.map(({ words, purpose }) => (
          <li key={purpose}>
            Say{" "}
            {words.map((word, index) => (
              <Fragment key={word}>
                {index > 0 && (index === words.length - 1 ? ", or " : ", ")}
                <b className={styles.keyword}>"{word}"</b>
              </Fragment>
            ))}{" "}
            {purpose}
          </li>
        ))}
      </ul>
    </div>
  );
}
