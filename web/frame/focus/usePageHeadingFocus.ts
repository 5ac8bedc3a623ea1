import { useEffect, useRef } from "react";
import { afterPaint } from "./afterPaint";
import { focusTopBarHeading } from "./pageFocus";

/** Focuses the top bar's title once for each `key`, as soon as `active` is true. */
export function usePageHeadingFocus(active = true, key?: unknown): void {
  const done = useRef<{ key: unknown } | null>(null);

  useEffect(() => {
    if (done.current?.key !== key) done.current = null;
    if (!active || done.current) return;
    let timer: number | undefined;
    const cancelFrames = afterPaint(() => {
      // The layout moves the focus in this same frame; the timer puts this move after that one.
      timer = window.setTimeout(() => {
        if (focusTopBarHeading()) done.current = { key };
      });
    });
    return () => {
      cancelFrames();
      clearTimeout(timer);
    };
  }, [active, key]);
}
