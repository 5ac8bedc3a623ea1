import { useEffectEvent, useLayoutEffect } from "react";
import { isModalDialogOpen } from "@/frame/dialog/isModalDialogOpen";
import { isEditableTarget } from "./isEditableTarget";

export interface Shortcut {
  /** Compared with the event's key value, whatever the case. */
  key: string;
  /** Ctrl or Meta. */
  ctrl?: boolean;
  /** Required by default, except together with `ctrl`. */
  alt?: boolean;
  shift?: boolean;
  enabled?: boolean;
  allowInEditable?: boolean;
  /** It acts on the page, and so does nothing while a modal dialog covers that. */
  pausedByDialog?: boolean;
  preventDefault?: boolean;
  handler: () => void;
}

function matches(shortcut: Shortcut, event: KeyboardEvent): boolean {
  const { key, enabled = true, ctrl = false, alt = !ctrl, shift = false } = shortcut;
  return (
    enabled &&
    ctrl === (event.ctrlKey || event.metaKey) &&
    alt === event.altKey &&
    shift === event.shiftKey &&
    // Autofill sends key-downs that have no key.
    key.toLowerCase() === event.key?.toLowerCase()
  );
}

/**
 * Releasing Alt would open the window's menu and take the focus there. The listeners outlive the
 * screen, because a shortcut often leaves its screen before Alt comes up.
 */
function swallowAltRelease(): void {
  const watch = new AbortController();
  const options = { capture: true, signal: watch.signal };
  const onKey = (event: KeyboardEvent) => {
    if (event.key !== "Alt" || event.repeat) return;
    if (event.type === "keyup") event.preventDefault();
    watch.abort();
  };
  window.addEventListener("keydown", onKey, options);
  window.addEventListener("keyup", onKey, options);
  window.addEventListener("blur", () => watch.abort(), { signal: watch.signal });
}

/**
 * Registers shortcuts while the component is mounted. The list need not be memoised. The listener
 * comes and goes with the component's elements, in the same task: a key pressed as soon as a screen
 * shows, before React has run its effects, would otherwise reach the screen that it replaced.
 */
export function useKeyboardShortcuts(shortcuts: readonly Shortcut[]): void {
  const onKeyDown = useEffectEvent((event: KeyboardEvent) => {
    if (event.defaultPrevented || event.repeat || event.isComposing) return;
    const shortcut = shortcuts.find((candidate) => matches(candidate, event));
    if (!shortcut || (!shortcut.allowInEditable && isEditableTarget(event.target))) return;
    if (shortcut.preventDefault !== false) {
      event.preventDefault();
      if (event.altKey) swallowAltRelease();
    }
    if (!(shortcut.pausedByDialog && isModalDialogOpen())) shortcut.handler();
  });

  useLayoutEffect(() => {
    const listener = (event: KeyboardEvent) => onKeyDown(event);
    window.addEventListener("keydown", listener, true);
    return () => window.removeEventListener("keydown", listener, true);
  }, []);
}
