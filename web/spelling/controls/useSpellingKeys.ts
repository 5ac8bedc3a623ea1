import { type Shortcut, useKeyboardShortcuts } from "@/frame/shortcuts/useKeyboardShortcuts";

/** The course's Alt chords, which also work while an answer is being typed. */
export function useSpellingKeys(shortcuts: Shortcut[]): void {
  useKeyboardShortcuts(shortcuts.map((shortcut) => ({ ...shortcut, allowInEditable: true })));
}
