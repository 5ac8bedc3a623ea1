import type { ComponentProps } from "react";
import { classNames } from "@/frame/styles/classNames";
import styles from "./fields.module.css";

interface ChoiceProps extends ComponentProps<"input"> {
  type: "checkbox" | "radio";
}

/** A native check box or radio button, labelled by its children. */
export function Choice({ className, children, ...input }: ChoiceProps) {
  return (
    <label className={classNames(styles.choice, className)}>
      <input {...input} />
      <span>{children}</span>
    </label>
  );
}
