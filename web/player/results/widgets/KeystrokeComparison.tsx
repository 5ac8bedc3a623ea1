import type { ResultItem } from "@/data/records/attempt";
import { stepInstructionRows, stepKeystrokeRows } from "@/exercise/answers/stepRows";
import styles from "./review.module.css";

/** The keys that the learner pressed for each step, beside the ones that it asked for. */
export function KeystrokeComparison({ exercise, status }: ResultItem) {
  const pressed = stepKeystrokeRows(exercise, status.userAnswer);
  const steps = stepInstructionRows(exercise).map(({ instruction, key }, index) => ({
    number: index + 1,
    instruction: instruction || key || `Step ${index + 1}`,
    yours: pressed[index]?.keystroke,
    ideal: key,
  }));
  const columns = [
    { heading: "Your Key Stroke", keys: "yours" },
    { heading: "Ideal Key Stroke", keys: "ideal" },
  ] as const;

  return (
    <div className={styles.keystrokes}>
      {columns.map(({ heading, keys }) => (
        <div key={keys}>
          <h4>{heading}</h4>
          {steps.map((step) => (
            <div key={step.number} className={styles.step}>
              <p>
                Step {step.number}: <strong>{step.instruction}</strong>
              </p>
              <p>
                Keystroke: <strong>{step[keys]}</strong>
              </p>
            </div>
          ))}
        </div>
      ))}
    </div>
  );
}
