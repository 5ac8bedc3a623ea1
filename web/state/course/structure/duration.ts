const MINUTES_PATTERN = /^(\d+)(?:\.\d+)?\s*(?:mins?|minutes?)?$/i;

const counted = (count: number, unit: string) => `${count} ${unit}${count === 1 ? "" : "s"}`;

/** Whole minutes spelt out: 90 reads "1 hour 30 minutes", 0 "0 minutes". */
export function spellMinutes(total: number): string {
  if (total < 60) return counted(total, "minute");
  const hours = counted(Math.floor(total / 60), "hour");
  return total % 60 === 0 ? hours : `${hours} ${counted(total % 60, "minute")}`;
}

/** Spells out a number of minutes ("90" reads "1 hour 30 minutes"); other texts stay as written. */
export function formatDuration(value: unknown): string | undefined {
  const text = String(value ?? "").trim();
  if (!text) return undefined;
  const match = MINUTES_PATTERN.exec(text);
  return match ? spellMinutes(Number(match[1])) : text;
}

export function courseDurationLabel(
  custom: { duration?: unknown; estimatedHours?: unknown } | undefined,
  formatHours: (hours: number) => string,
  fallback = "",
): string {
  const hours = Number(custom?.estimatedHours);
  return formatDuration(custom?.duration) ?? (hours > 0 ? formatHours(hours) : fallback.trim());
}
