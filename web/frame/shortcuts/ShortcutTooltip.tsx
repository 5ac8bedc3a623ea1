import { cloneElement, type ReactElement, type ReactNode, useState } from "react";
import { classNames } from "@/frame/styles/classNames";
import styles from "./ShortcutTooltip.module.css";
import { TooltipBubble } from "./TooltipBubble";

type Control = ReactElement<{ "aria-label"?: string; label?: string; children?: ReactNode }>;

interface ShortcutTooltipProps {
  /** For example "Submit answer (Alt + S)". */
  content: string;
  /** Ends the control's accessible name with ", shortcut Alt+S". */
  exposeShortcutToScreenReader?: boolean;
  className?: string;
  children: Control;
}

function shortcutOf(content: string): string {
  const keys = /\(([^()]*)\)\s*$/.exec(content)?.[1] ?? content;
  return keys.replace(/\s*\+\s*/g, "+").trim();
}

function withShortcutInName(control: Control, shortcut: string): Control {
  const { "aria-label": ariaLabel, label, children } = control.props;
  const suffix = `, shortcut ${shortcut}`;
  const name = ariaLabel ?? label ?? (typeof children === "string" ? children : undefined);
  if (name === undefined) {
    return cloneElement(control, {}, children, <span className="sr-only">{suffix}</span>);
  }
  const isNamed = name.toLowerCase().includes(shortcut.toLowerCase());
  return isNamed ? control : cloneElement(control, { "aria-label": name + suffix });
}

/** Shows a control's shortcut while the control is hovered or focused. It handles no keys. */
export function ShortcutTooltip({
  content,
  exposeShortcutToScreenReader = false,
  className,
  children,
}: ShortcutTooltipProps) {
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);
  const hide = () => setAnchor(null);

  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: it only watches the control inside it
    <span
      className={classNames(styles.anchor, className)}
      onMouseEnter={(event) => setAnchor(event.currentTarget)}
      onMouseLeave={hide}
      onFocus={(event) => setAnchor(event.currentTarget)}
      onBlur={(event) => event.currentTarget.contains(event.relatedTarget) || hide()}
    >
      {exposeShortcutToScreenReader ? withShortcutInName(children, shortcutOf(content)) : children}
      {anchor && <TooltipBubble anchor={anchor} content={content} onEscape={hide} />}
    </span>
  );
}
