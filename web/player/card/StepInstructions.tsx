import type { ExerciseRecord } from "@/data/records/exercise";
import { stepsOf } from "@/exercise/answers/stepRows";
import styles from "./SystemActionInstructions.module.css";
import { stepDisplayText } from "./stepDisplayText";

export function StepInstructions({ exercise }: { exercise: ExerciseRecord }) {
  const lines = stepsOf(exercise).map((step, position) => ({
    position,
    text: stepDisplayText(step),
  }));
  return (
    <div className={styles.list}>
      <h3>Instructions :</h3>
      <ul>{lines.map(({ position, text }) => text && <li key={position}>{text}</li>)}</ul>
    </div>
  );
}
