import { spellMinutes } from "@/state/course/structure/duration";

// The forms hold a duration as the digits of its minutes; the server stores "1 hour 30 minutes".

function amountBefore(unit: string, text: string): number | undefined {
  const amount = new RegExp(`(\\d*\\.?\\d+)\\s*${unit}`, "i").exec(text)?.[1];
  return amount === undefined ? undefined : Number(amount);
}

/** The whole minutes of a stored duration text; 0 when it names none. */
export function parseDurationText(value: unknown): number {
  if (typeof value !== "string") return 0;
  const text = value.trim();
  if (/^\d+$/.test(text)) return Number(text);
  const hours = amountBefore("hour", text) ?? amountBefore("hr", text) ?? 0;
  return Math.round(hours * 60 + (amountBefore("min", text) ?? 0));
}

export function toDurationFieldValue(stored: unknown): string {
  const minutes = typeof stored === "number" ? Math.floor(stored) : parseDurationText(stored);
  return Number.isFinite(minutes) && minutes > 0 ? String(minutes) : "";
}

export function toDurationPayload(fieldValue: string): string {
  return spellMinutes(Math.max(Number.parseInt(fieldValue, 10) || 0, 0));
}
