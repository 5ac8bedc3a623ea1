import { isMacOs } from "./hostSystem";

export type ChordKeyEvent = Pick<
  KeyboardEvent,
  "type" | "key" | "code" | "ctrlKey" | "shiftKey" | "altKey" | "metaKey"
>;

/** Screen readers use Insert as a modifier, which key events do not report by themselves. */
export interface InsertLatch {
  insertHeld: boolean;
}

const MODIFIERS = [
  { key: "Control", name: "Ctrl" },
  { key: "Shift", name: "Shift" },
  { key: "Alt", name: "Alt" },
  { key: "Meta", name: "Meta" },
];

const NAMELESS_KEYS = ["Dead", "Unidentified", "Process"];

const NUMPAD_KEYS: Record<string, string> = {
  NumpadDecimal: ".",
  NumpadAdd: "+",
  NumpadSubtract: "-",
  NumpadMultiply: "*",
  NumpadDivide: "/",
  NumpadEnter: "Enter",
};

const NAMED_KEYS = [
  "Enter",
  "Tab",
  "Escape",
  "Backspace",
  "Delete",
  "Insert",
  "Home",
  "End",
  "PageUp",
  "PageDown",
  "ArrowLeft",
  "ArrowRight",
  "ArrowUp",
  "ArrowDown",
];

const PUNCTUATION_KEYS: Record<string, string> = {
  Semicolon: ";",
  Equal: "=",
  Comma: ",",
  Minus: "-",
  Period: ".",
  Slash: "/",
  Backquote: "`",
  BracketLeft: "[",
  Backslash: "\\",
  BracketRight: "]",
  Quote: "'",
};

function modifierNameOf({ key, code }: ChordKeyEvent): string | undefined {
  return MODIFIERS.find(
    (modifier) =>
      key === modifier.key || code === `${modifier.key}Left` || code === `${modifier.key}Right`,
  )?.name;
}

/** Letters and digits are named after the physical key, as the native listener names them. */
function keyNameFromEvent(event: ChordKeyEvent): string | null {
  const { key, code } = event;
  if (NAMELESS_KEYS.includes(key) || modifierNameOf(event)) return null;
  const physical = /^(?:Key|Digit|Numpad)([A-Z0-9])$/.exec(code)?.[1] ?? NUMPAD_KEYS[code];
  if (physical) return physical;
  if (/^F([1-9]|1[0-2])$/.test(code)) return code;
  if (key === " " || code === "Space") return "Space";
  const named = NAMED_KEYS.find((name) => name === key || name === code);
  if (named) return named;
  return key.length === 1 ? key.toUpperCase() : (PUNCTUATION_KEYS[code] ?? null);
}

export function updateInsertLatch(event: ChordKeyEvent, latch: InsertLatch): void {
  if (keyNameFromEvent(event) !== "Insert") return;
  if (event.type === "keydown") latch.insertHeld = true;
  if (event.type === "keyup") latch.insertHeld = false;
}

/** A key event of the page as a chord in the native listener's grammar. */
export function normaliseChord(event: ChordKeyEvent, latch: InsertLatch): string | null {
  const modifier = modifierNameOf(event);
  if (modifier) {
    return event.type === "keydown" && (modifier !== "Meta" || isMacOs) ? modifier : null;
  }
  const key = keyNameFromEvent(event);
  if (!key) return null;
  return [
    event.ctrlKey && "Ctrl",
    event.shiftKey && "Shift",
    event.altKey && "Alt",
    latch.insertHeld && key !== "Insert" && "Insert",
    event.metaKey && "Meta",
    key,
  ]
    .filter(Boolean)
    .join("+");
}
