import type { ComponentProps, ReactNode } from "react";
import { classNames } from "@/frame/styles/classNames";
import styles from "./IconButton.module.css";

export interface IconButtonProps extends Omit<ComponentProps<"button">, "children"> {
  icon: ReactNode;
  /** The accessible name, unless `aria-label` is given. */
  label: string;
  size?: "xs" | "sm" | "md" | "lg";
  variant?: "default" | "ghost" | "outlined" | "transparent";
  iconClassName?: string;
}

export function IconButton({
  icon,
  label,
  size = "sm",
  variant = "default",
  iconClassName,
  className,
  "aria-label": ariaLabel = label,
  ...rest
}: IconButtonProps) {
  return (
    <button
      type="button"
      aria-label={ariaLabel}
      {...rest}
      className={classNames(styles.button, styles[size], styles[variant], className)}
    >
      <span aria-hidden="true" className={classNames(styles.icon, iconClassName)}>
        {icon}
      </span>
    </button>
  );
}
