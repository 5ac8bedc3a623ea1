import { type Shortcut, useKeyboardShortcuts } from "@/frame/shortcuts/useKeyboardShortcuts";

/** Screen-wide chords, as `{ ...creatorShortcuts.save, handler }`. A modal dialog suspends them. */
export function useCreatorShortcuts(shortcuts: Shortcut[]) {
  useKeyboardShortcuts(shortcuts.map((shortcut) => ({ ...shortcut, pausedByDialog: true })));
}
