import { isMacOs } from "./hostSystem";

export type ChordKeyEvent = Pick<
  KeyboardEvent,
  "type" | "key" | "code" | "ctrlKey" | "shiftKey" | "altKey" | "metaKey"
>;

/**
 * Modifiers that key events do not report by themselves. Screen readers use Insert as one, and
 * WebKitGTK names the Windows key "Super" and never sets `metaKey` while it is held.
 */
export interface KeyLatch {
  insertHeld: boolean;
  superHeld: boolean;
}

const MODIFIERS = [
  { key: "Control", name: "Ctrl" },
  { key: "Shift", name: "Shift" },
  { key: "Alt", name: "Alt" },
  { key: "Meta", name: "Meta" },
];

const NAMELESS_KEYS = ["Dead", "Unidentified", "Process"];

/** The Windows key, as engines that do not call it "Meta" name it. */
const SUPER_KEYS = ["Super", "Hyper", "OS"];
const SUPER_CODES = ["OSLeft", "OSRight"];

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

function isSuperKey({ key, code }: ChordKeyEvent): boolean {
  return SUPER_KEYS.includes(key) || SUPER_CODES.includes(code);
}

function modifierNameOf(event: ChordKeyEvent): string | undefined {
  const { key, code } = event;
  if (isSuperKey(event)) return "Meta";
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

export function updateKeyLatch(event: ChordKeyEvent, latch: KeyLatch): void {
  const held = event.type === "keydown";
  if (!held && event.type !== "keyup") return;
  if (isSuperKey(event)) latch.superHeld = held;
  else if (keyNameFromEvent(event) === "Insert") latch.insertHeld = held;
}

/** A key event of the page as a chord in the native listener's grammar. */
export function normaliseChord(event: ChordKeyEvent, latch: KeyLatch): string | null {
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
    (event.metaKey || latch.superHeld) && "Meta",
    key,
  ]
    .filter(Boolean)
    .join("+");
}
