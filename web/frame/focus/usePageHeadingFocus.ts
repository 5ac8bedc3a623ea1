import { useEffect, useRef } from "react";
import { afterNextPaint } from "./afterPaint";
import { focusTopBarHeading } from "./pageFocus";

/** Focuses the top bar's title once for each `key`, as soon as `active` is true. */
export function usePageHeadingFocus(active = true, key?: unknown): void {
  const done = useRef<{ key: unknown } | null>(null);

  useEffect(() => {
    if (done.current?.key !== key) done.current = null;
    if (!active || done.current) return;
    return afterNextPaint(() => {
      if (focusTopBarHeading()) done.current = { key };
    });
  }, [active, key]);
}
