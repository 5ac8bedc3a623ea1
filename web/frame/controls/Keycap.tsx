import type { ComponentProps } from "react";
import styles from "./Keycap.module.css";

/** A key or a chord, drawn as on a keyboard. */
export function Keycap(props: Omit<ComponentProps<"kbd">, "className">) {
  return <kbd {...props} className={styles.keycap} />;
}
