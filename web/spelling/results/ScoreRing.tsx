import type { SpellingResultPresentation } from "@/data/records/attempt";
import { percentageOf } from "@/player/results/figures/resultStatistics";
import { Spoken } from "@/spelling/controls/Spoken";
import styles from "./results.module.css";

const RING = { cx: 50, cy: 50, r: 45, pathLength: 100 };

export function ScoreRing(result: SpellingResultPresentation) {
  const { correctExercises: correct, totalExercises: total, earnedPoints } = result;
  return (
    <div className={styles.score}>
      <div className={styles.ring}>
        <svg aria-hidden="true" viewBox="0 0 100 100">
          <circle {...RING} />
          <circle {...RING} strokeDasharray={`${percentageOf(correct, total)} 100`} />
        </svg>
        <p>
          You scored{" "}
          <strong>
            <Spoken as={`${correct} out of ${total}`}>
              {correct}/{total}
            </Spoken>
          </strong>
        </p>
      </div>
      <p>
        You earned <span aria-hidden>+</span>
        {earnedPoints} points
      </p>
    </div>
  );
}
