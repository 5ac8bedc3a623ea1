import type { ComponentProps, ReactNode } from "react";
import { ShortcutTooltip } from "@/frame/shortcuts/ShortcutTooltip";
import { classNames } from "@/frame/styles/classNames";
import styles from "./Button.module.css";
import { Spinner } from "./Spinner";

export interface ButtonProps extends ComponentProps<"button"> {
  variant?: "primary" | "secondary" | "ghost" | "danger" | "link";
  size?: "sm" | "md" | "lg";
  icon?: ReactNode;
  iconEnd?: ReactNode;
  fullWidth?: boolean;
  /** Shows a spinner and ignores presses. Unlike `disabled`, it lets the button keep the focus. */
  busy?: boolean;
  /** For example "Submit answer (Alt + S)": shown as a tooltip, its keys added to the name. */
  shortcutTooltip?: string;
}

export function Button({ shortcutTooltip, ...props }: ButtonProps) {
  const button = <PlainButton {...props} />;
  if (!shortcutTooltip) return button;
  return (
    <ShortcutTooltip
      content={shortcutTooltip}
      exposeShortcutToScreenReader
      className={classNames(props.fullWidth && styles.fullWidth)}
    >
      {button}
    </ShortcutTooltip>
  );
}

function PlainButton({
  variant = "primary",
  size = "md",
  icon,
  iconEnd,
  fullWidth,
  busy,
  className,
  onClick,
  children,
  ...rest
}: Omit<ButtonProps, "shortcutTooltip">) {
  return (
    <button
      type="button"
      aria-disabled={busy || undefined}
      {...rest}
      className={classNames(
        styles.button,
        styles[size],
        styles[variant],
        fullWidth && styles.fullWidth,
        className,
      )}
      onClick={busy ? (event) => event.preventDefault() : onClick}
    >
      {busy ? <Spinner /> : icon}
      {children}
      {iconEnd}
    </button>
  );
}
