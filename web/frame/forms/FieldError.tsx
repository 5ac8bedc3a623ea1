import { TriangleAlert } from "lucide-react";
import type { ComponentProps } from "react";
import styles from "./fields.module.css";

interface FieldErrorProps extends Omit<ComponentProps<"p">, "className"> {
  /** Not an alert: the message is announced some other way, or read with its control. */
  silent?: boolean;
}

/** The error line below a control; nothing while there is no message. */
export function FieldError({ silent, children, ...rest }: FieldErrorProps) {
  if (!children) return null;
  return (
    <p role={silent ? undefined : "alert"} {...rest} className={styles.error}>
      <TriangleAlert aria-hidden />
      {children}
    </p>
  );
}
