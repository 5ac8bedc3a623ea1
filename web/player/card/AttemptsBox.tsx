import type { ComponentProps } from "react";
import { MAX_ATTEMPTS } from "@/state/session/exerciseStatus";
import styles from "./AttemptsBox.module.css";

const TRIES = Array.from({ length: MAX_ATTEMPTS }, (_, index) => index + 1);

export function AttemptsBox({ attempts, ...rest }: { attempts: number } & ComponentProps<"div">) {
  return (
    <div {...rest} className={styles.box}>
      <div className={styles.title}>Attempts</div>
      <div className={styles.tries}>
        {TRIES.map((number) => (
          <span key={number} className={styles.dot} data-used={number <= attempts || undefined} />
        ))}
        {`${attempts}/${MAX_ATTEMPTS}`}
      </div>
    </div>
  );
}
