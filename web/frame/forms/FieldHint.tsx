import type { ComponentProps } from "react";
import styles from "./fields.module.css";

export function FieldHint(props: Omit<ComponentProps<"p">, "className">) {
  return <p {...props} className={styles.hint} />;
}
