import type { ReactNode } from "react";
import { classNames } from "@/frame/styles/classNames";
import styles from "./fields.module.css";

interface FieldLabelProps {
  label: string;
  fieldId: string;
  required?: boolean;
  className?: string;
  /** The control, and any hint or error below it. */
  children?: ReactNode;
}

export function FieldLabel({ label, fieldId, required, className, children }: FieldLabelProps) {
  return (
    <div className={classNames(styles.field, className)}>
      {label.trim() && (
        <label htmlFor={fieldId} className={styles.label}>
          {label}
          {required && (
            <span aria-hidden="true" className={styles.required}>
              *
            </span>
          )}
        </label>
      )}
      {children}
    </div>
  );
}
