import { classNames } from "@/frame/styles/classNames";
import { formatClock } from "@/player/results/figures/formatClock";
import { completionPercent } from "@/state/session/sessionFigures";
import { useElapsedTime } from "@/state/session/useElapsedTime";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import styles from "./ExerciseMetricsStrip.module.css";

/** The only thing that the clock redraws. It is no live region and names nothing, so it is silent. */
export function ExerciseMetricsStrip({ className }: { className?: string }) {
  const percent = `${completionPercent(useExerciseSession().context)}%`;
  const clock = formatClock(useElapsedTime());
  return (
    <div className={classNames(styles.strip, className)}>
      <Metric label="Completed" value={percent} spoken={`Completed ${percent}`} />
      <Metric label="Time Taken" value={clock} spoken={`Time taken ${clock}`} />
    </div>
  );
}

function Metric({ label, value, spoken }: { label: string; value: string; spoken: string }) {
  return (
    <div className={styles.metric}>
      <div aria-hidden>
        <div className={styles.label}>{label}</div>
        <div className={styles.value}>{value}</div>
      </div>
      <p className={styles.spoken}>{spoken}</p>
    </div>
  );
}
