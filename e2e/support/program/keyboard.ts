/** Long enough for the key listener, which polls every 16 ms, to see the key on a busy machine. */
const HOLD_SECONDS = "0.08";

/** X's names, where they differ from those that the page and Playwright use. */
const KEY_SYMBOLS: Record<string, string> = {
  Alt: "Alt_L",
  ArrowDown: "Down",
  ArrowLeft: "Left",
  ArrowRight: "Right",
  ArrowUp: "Up",
  Backspace: "BackSpace",
  Control: "Control_L",
  Enter: "Return",
  Meta: "Super_L",
  PageDown: "Next",
  PageUp: "Prior",
  Shift: "Shift_L",
  Space: "space",
};

/** The xdotool commands that press and release a chord such as "Alt+Shift+K". */
export function chordCommands(chord: string): string[] {
  const keys = chord
    .split("+")
    .map((name) => KEY_SYMBOLS[name] ?? (name.length === 1 ? name.toLowerCase() : name));
  return [
    ...keys.flatMap((key) => ["keydown", key]),
    ...["sleep", HOLD_SECONDS],
    ...keys.toReversed().flatMap((key) => ["keyup", key]),
    ...["sleep", "0.03"],
  ];
}

/** xdotool holds each typed key for half of its delay. */
export function typingCommand(text: string): string[] {
  return ["type", "--delay", "160", "--", text];
}
