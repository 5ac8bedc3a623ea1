import type { ReactNode } from "react";
import styles from "./results.module.css";

/** The row of buttons that ends a result. */
export function ResultActions({ children }: { children: ReactNode }) {
  return <div className={styles.actions}>{children}</div>;
}
