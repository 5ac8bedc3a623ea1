import type { HTMLAttributes } from "react";

interface VisuallyHiddenProps extends HTMLAttributes<HTMLElement> {
  as?: "span" | "div" | "p" | "h1" | "h2" | "h3";
}

/** Content for screen readers only. */
export function VisuallyHidden({ as: Tag = "span", ...rest }: VisuallyHiddenProps) {
  return <Tag {...rest} className="sr-only" />;
}
