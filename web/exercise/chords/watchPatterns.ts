import { chordParts, splitChord } from "./canonicalChord";

/** The spellings of a chord that the native shortcut watch is given. */
export function watchPatternVariants(chord: string): string[] {
  const written = chord.trim();
  if (!written) return [];
  const parts = chordParts(written);
  const variants = [written.replace(/\s*\+\s*/g, "+"), written];
  const letter = parts.find((part) => /^[a-z]$/i.test(part));
  if (letter && parts.includes("Meta") && !parts.includes("Tab")) {
    variants.push(`Meta+${letter.toUpperCase()}`);
  }
  if (parts.includes("Alt") && parts.includes("Tab")) variants.push("Alt+Tab");
  return [...new Set(variants)];
}

const WINDOWS_KEY = /^(meta|windows|super|win)$/i;
const OTHER_MODIFIER = /^(ctrl|shift|alt|insert)$/i;
const WATCHED_KEY =
  /^([a-z0-9]|tab|enter|escape|space|page(up|down)|end|home|arrow(left|up|right|down))$/i;

/**
 * Whether the native watch can ever report this pattern. It has no name for function keys,
 * Backspace, Delete or punctuation, and knows no aliases but those of the Windows key.
 */
export function canWatchReport(pattern: string): boolean {
  if (pattern.endsWith("+")) return false;
  const parts = splitChord(pattern);
  const keys = parts.filter((part) => !WINDOWS_KEY.test(part) && !OTHER_MODIFIER.test(part));
  if (keys.length > 0) return keys.length === 1 && keys.every((key) => WATCHED_KEY.test(key));
  return WINDOWS_KEY.test(pattern) || parts.some((part) => part.toLowerCase() === "insert");
}
