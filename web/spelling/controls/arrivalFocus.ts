import { afterPaint } from "@/frame/focus/afterPaint";
import { focusWithTemporaryTabIndex } from "@/frame/focus/moveFocus";
import { CONTENT_ID } from "@/frame/focus/pageFocus";

const WORKABLE = "button, input, select, textarea, [role='dialog']";

/**
 * Places the focus on a screen that has just appeared, after the page layout has made its own
 * move. A learner who has reached a control meanwhile keeps it. The result cancels the move.
 */
export function focusOnArrival(find: () => HTMLElement | null | undefined, delayMs = 100) {
  const origin = document.activeElement;
  let timer: number | undefined;
  const cancelFrames = afterPaint(() => {
    timer = window.setTimeout(() => {
      const focused = document.activeElement;
      if (focused !== origin && focused?.matches(WORKABLE)) return;
      focusWithTemporaryTabIndex(find(), { preventScroll: false });
    }, delayMs);
  });
  return () => {
    cancelFrames();
    clearTimeout(timer);
  };
}

export function focusContentRegion(): () => void {
  // The region outlives the course's views, and would keep the last one's scroll position.
  document.getElementById(CONTENT_ID)?.scrollTo({ top: 0 });
  return focusOnArrival(() => document.getElementById(CONTENT_ID));
}
