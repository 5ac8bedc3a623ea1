import { type RefObject, useLayoutEffect } from "react";

/**
 * A change of the window's width can take away the control that has the focus, which then falls to
 * the page's body; `successor`, once the new layout is in place, finds the control that takes it.
 * Give a function that keeps its identity, or the hand-over is checked at every render.
 */
export function useFocusHandover(
  holder: RefObject<HTMLElement | null>,
  successor: () => HTMLElement | null,
) {
  useLayoutEffect(() => {
    const element = holder.current;
    return () => {
      if (!element?.contains(document.activeElement)) return;
      requestAnimationFrame(() => {
        if (document.activeElement === document.body) successor()?.focus({ preventScroll: true });
      });
    };
  }, [holder, successor]);
}
