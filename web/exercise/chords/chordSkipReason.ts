import { chordParts, isSameChord } from "./canonicalChord";
import { isMacOs } from "./hostSystem";
import { type KeyLatch, normaliseChord } from "./keyEventChord";

const GUIDED_RESERVED_CHORDS = ["Alt+Shift+J", "Alt+Shift+K"];

const APP_RESERVED_CHORDS = [
  "Alt+S",
  "Alt+O",
  "Alt+Enter",
  "Alt+Shift+Enter",
  "Alt+B",
  "Alt+F",
  "Alt+N",
  "Alt+P",
  "Alt+G",
  "Alt+V",
  "Alt+I",
  "Alt+Shift+O",
];

/** The system keeps these from the page, or some of the time; the native side reports them. */
function isNativePollerChord(chord: string): boolean {
  const parts = chordParts(chord);
  return (!isMacOs && parts.includes("Meta")) || (parts.includes("Alt") && parts.includes("Tab"));
}

function isEditingShortcut(chord: string): boolean {
  const parts = chord.split("+");
  const key = parts.at(-1) ?? "";
  return (
    (parts.includes("Ctrl") && ["A", "C", "V", "X", "Insert"].includes(key)) ||
    (parts.includes("Shift") && ["Insert", "Delete"].includes(key))
  );
}

function isReservedChord(chord: string): boolean {
  return [...GUIDED_RESERVED_CHORDS, ...APP_RESERVED_CHORDS].some((reserved) =>
    isSameChord(reserved, chord),
  );
}

function isEditable(target: EventTarget | null): boolean {
  return (
    target instanceof HTMLElement &&
    (target.matches("input, textarea, select") ||
      target.isContentEditable ||
      target.closest('[contenteditable="true"]') !== null)
  );
}

/** Why a key pressed in one of our own pages is not practice input; nothing when it is. */
export function chordSkipReason(event: KeyboardEvent, latch: KeyLatch) {
  if (event.type !== "keydown") return "not-keydown";
  if (event.repeat) return "repeat";
  if (event.isComposing) return "composing";
  if (isEditable(event.target)) return "editable-target";
  const chord = normaliseChord(event, latch);
  if (!chord) return "modifier-only-or-unmapped";
  if (isNativePollerChord(chord)) return "native-poller (Win/Meta, Alt+Tab)";
  if (isEditingShortcut(chord)) return "editing-clipboard-shortcut";
  if (isReservedChord(chord)) return "app-shortcut";
  return undefined;
}
