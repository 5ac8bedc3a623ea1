import { type RefObject, useCallback, useEffect, useRef } from "react";
import { announce } from "@/frame/announcer/announce";
import { focusAfterPaint, focusNow } from "./moveFocus";
import { MAIN_REGION_ID } from "./pageFocus";

const MAX_RETRY_FRAMES = 45;
const FIRST_INPUT = `main#${MAIN_REGION_ID} input:enabled:not([type="hidden"])`;

const noMarks = () => ({ announced: false, acted: false, placed: false });

/** Calls back when the user takes over. Gives a function that stops watching. */
function watchForAction(onAction: () => void): () => void {
  const watch = new AbortController();
  const options = { capture: true, signal: watch.signal };
  const onKeyDown = ({ key }: KeyboardEvent) => (key === "Tab" || key === "Enter") && onAction();
  document.addEventListener("keydown", onKeyDown, options);
  document.addEventListener("submit", onAction, options);
  // Not the press that opened this screen.
  const frame = requestAnimationFrame(() =>
    document.addEventListener("pointerdown", onAction, options),
  );
  return () => {
    cancelAnimationFrame(frame);
    watch.abort();
  };
}

/**
 * Announces a screen's title once and puts the focus in its first field, unless the user has
 * already begun to act. A screen that moves the focus itself calls `cancelPendingEntryFocus`.
 */
export function useEntryFocus(
  active: boolean,
  message: string,
  preferredField?: RefObject<HTMLElement | null>,
  { resetWhenHidden = true } = {},
) {
  const marksRef = useRef(noMarks());

  useEffect(() => {
    if (!active) {
      if (resetWhenHidden) marksRef.current = noMarks();
      return;
    }
    const marks = marksRef.current;
    let cancelPending = () => {};

    function place(retries: number) {
      if (marks.acted) return;
      const target = preferredField?.current ?? document.querySelector<HTMLElement>(FIRST_INPUT);
      if (target) {
        marks.placed = true;
        focusNow(target);
        cancelPending = focusAfterPaint(target, { isCancelled: () => marks.acted });
      } else if (retries > 0) {
        const frame = requestAnimationFrame(() => place(retries - 1));
        cancelPending = () => cancelAnimationFrame(frame);
      }
    }

    const stopWatching = watchForAction(() => {
      marks.acted = true;
    });
    if (!marks.announced) announce(message);
    marks.announced = true;
    if (!marks.placed) place(MAX_RETRY_FRAMES);

    return () => {
      stopWatching();
      cancelPending();
      if (!marks.acted && document.activeElement !== preferredField?.current) marks.placed = false;
    };
  }, [active, message, preferredField, resetWhenHidden]);

  const cancelPendingEntryFocus = useCallback(() => {
    marksRef.current.acted = true;
    marksRef.current.placed = true;
  }, []);

  return { cancelPendingEntryFocus };
}
