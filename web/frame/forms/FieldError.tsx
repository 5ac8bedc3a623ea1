import { TriangleAlert } from "lucide-react";
import type { ComponentProps } from "react";
import styles from "./fields.module.css";

/** The error line below a control; nothing while there is no message. */
export function FieldError({ children, ...rest }: Omit<ComponentProps<"p">, "className">) {
  if (!children) return null;
  return (
    <p role="alert" {...rest} className={styles.error}>
      <TriangleAlert aria-hidden />
      {children}
    </p>
  );
}
