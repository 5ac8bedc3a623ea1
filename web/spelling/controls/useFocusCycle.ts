import { useEffect } from "react";

const STEPS: Record<string, number> = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 };

/** Wraps round at both ends; from outside the list (-1) a step forward reaches the first. */
export function steppedIndex(index: number, step: number, length: number): number {
  return (Math.max(index, step > 0 ? -1 : 0) + step + length) % length;
}

/** Lets the arrow keys walk a dialog's controls as Tab does, unless a control has used the key. */
export function useFocusCycle(dialogId: string): void {
  useEffect(() => {
    function onKeyDown(event: KeyboardEvent) {
      const step = STEPS[event.key];
      const dialog = document.getElementById(dialogId);
      if (!step || !dialog || event.defaultPrevented || event.altKey) return;
      event.preventDefault();
      const stops = [...dialog.querySelectorAll<HTMLElement>("button:enabled, [tabindex='0']")];
      const index = stops.findIndex((stop) => stop.matches(":focus"));
      stops[index < 0 ? 0 : steppedIndex(index, step, stops.length)]?.focus();
    }
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [dialogId]);
}
