/** Authored text, or a list of texts, as lines. */
export function toDisplayText(value: unknown): string {
  if (Array.isArray(value)) return value.map(toDisplayText).filter(Boolean).join("\n");
  return ["string", "number", "boolean"].includes(typeof value) ? String(value).trim() : "";
}

/** "LEVEL_1" reads "Level 1". */
export function badgeName(badge: string): string {
  return badge.toLowerCase().replace("level_", "Level ").replace("level", "Level");
}
