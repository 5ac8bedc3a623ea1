import type { ComponentProps } from "react";
import { classNames } from "@/frame/styles/classNames";
import styles from "./Badge.module.css";
import tones from "./tones.module.css";

export type BadgeVariant = "neutral" | "info" | "success" | "warning" | "error";

interface BadgeProps extends ComponentProps<"span"> {
  variant?: BadgeVariant;
}

export function Badge({ variant = "neutral", className, ...rest }: BadgeProps) {
  return <span {...rest} className={classNames(styles.badge, tones[variant], className)} />;
}
