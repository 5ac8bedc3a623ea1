import { CircleAlert, CircleCheck, Info, TriangleAlert } from "lucide-react";
import type { ComponentProps } from "react";
import { classNames } from "@/frame/styles/classNames";
import styles from "./Alert.module.css";
import tones from "./tones.module.css";

const ICONS = { info: Info, success: CircleCheck, warning: TriangleAlert, error: CircleAlert };

interface AlertProps extends ComponentProps<"div"> {
  variant?: keyof typeof ICONS;
}

/** A message box. Errors have the role "alert" and the others "status", unless `role` is given. */
export function Alert({ variant = "error", className, children, ...rest }: AlertProps) {
  const Icon = ICONS[variant];
  return (
    <div
      role={variant === "error" ? "alert" : "status"}
      {...rest}
      className={classNames(styles.alert, tones[variant], className)}
    >
      <Icon aria-hidden className={styles.icon} />
      <div className={styles.text}>{children}</div>
    </div>
  );
}
