import type { ComponentProps } from "react";
import { classNames } from "@/frame/styles/classNames";
import styles from "./ProgressBar.module.css";

interface ProgressBarProps extends Omit<ComponentProps<"div">, "children"> {
  value: number;
  max?: number;
  /** The accessible name. A bar without one is decoration, hidden from screen readers. */
  label?: string;
  variant?: "primary" | "success";
}

export function ProgressBar({
  value,
  max = 100,
  label,
  variant = "primary",
  className,
  ...rest
}: ProgressBarProps) {
  const shown = Math.min(Math.max(value, 0), max);
  return (
    <div
      role="progressbar"
      aria-label={label}
      aria-hidden={label || rest["aria-labelledby"] ? undefined : true}
      aria-valuemin={0}
      aria-valuemax={max}
      aria-valuenow={shown}
      {...rest}
      className={classNames(styles.track, className)}
    >
      <div className={styles[variant]} style={{ width: `${max > 0 ? (shown / max) * 100 : 0}%` }} />
    </div>
  );
}
