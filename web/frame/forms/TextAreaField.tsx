import type { ComponentProps } from "react";
import { classNames } from "@/frame/styles/classNames";
import styles from "./fields.module.css";

export function TextAreaField({ className, ...rest }: ComponentProps<"textarea">) {
  return (
    <textarea
      rows={4}
      data-form-field={rest.name ?? ""}
      {...rest}
      className={classNames("input-base", styles.textArea, className)}
    />
  );
}
