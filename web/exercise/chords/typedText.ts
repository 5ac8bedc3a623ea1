import { SHIFTED_SYMBOLS } from "./canonicalChord";

/** The text that a chord types; empty for commands and for keys that type nothing. */
export function chordToTypedText(chord: string): string {
  const [first = "", second, ...more] = chord.split("+");
  if (second === undefined) {
    if (/^space(bar)?$/i.test(first)) return " ";
    return first.length === 1 ? first.toLowerCase() : "";
  }
  if (more.length > 0 || first.toLowerCase() !== "shift") return "";
  return SHIFTED_SYMBOLS.get(second) ?? (/^[a-z]$/i.test(second) ? second.toUpperCase() : "");
}
