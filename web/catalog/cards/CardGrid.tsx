import type { ComponentProps } from "react";
import styles from "./cards.module.css";

export function CardGrid(props: ComponentProps<"ul">) {
  return <ul {...props} className={styles.grid} />;
}
