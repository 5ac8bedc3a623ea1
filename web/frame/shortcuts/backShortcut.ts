import { useKeyboardShortcuts } from "./useKeyboardShortcuts";

export const BACK_SHORTCUT = "Alt+B";

export function backShortcutTooltip(label: string): string {
  return `${label} (Alt + B)`;
}

/** What a header's back button needs to show its shortcut; `useBackShortcut` makes it work. */
export function backShortcutProps(label: string) {
  return { ariaKeyShortcuts: BACK_SHORTCUT, shortcutTooltip: backShortcutTooltip(label) };
}

export function useBackShortcut(
  handler: () => void,
  { enabled = true, allowInEditable = true, pausedByDialog = false } = {},
): void {
  useKeyboardShortcuts([{ key: "b", enabled, allowInEditable, pausedByDialog, handler }]);
}
