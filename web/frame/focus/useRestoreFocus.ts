import { type RefObject, useEffect, useLayoutEffect, useRef } from "react";
import { afterPaint } from "./afterPaint";
import { focusNow } from "./moveFocus";

/** An element, or a pair whose anchor holds the focus for one frame before `focus` takes it. */
export type RestoreFocusTarget =
  HTMLElement | { silentAnchor: HTMLElement | null; focus: HTMLElement | null };

/**
 * Gives the focus back when `isOpen` turns false: to `target` when that holds a connected element
 * (the reference is cleared after use), else to whatever had it when `isOpen` turned true.
 */
export function useRestoreFocus(isOpen: boolean, target?: RefObject<RestoreFocusTarget | null>) {
  const opener = useRef<Element | null>(null);

  // Before the dialog's own effects, which move the focus into it.
  useLayoutEffect(() => {
    if (isOpen) opener.current ??= document.activeElement;
  }, [isOpen]);

  useEffect(() => {
    const remembered = opener.current;
    if (isOpen || !remembered) return;
    opener.current = null;
    if (target?.current && focusTarget(target.current)) {
      target.current = null;
      return;
    }
    return afterPaint(() => {
      if (remembered instanceof HTMLElement && remembered.isConnected) focusNow(remembered);
    });
  }, [isOpen, target]);
}

function focusTarget(target: RestoreFocusTarget): boolean {
  if (target instanceof HTMLElement) {
    if (target.isConnected) focusNow(target);
    return target.isConnected;
  }
  focusNow(target.silentAnchor);
  requestAnimationFrame(() => focusNow(target.focus));
  return true;
}
