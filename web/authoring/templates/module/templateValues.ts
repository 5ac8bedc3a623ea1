import { type ModuleBadge, moduleBadgeLevels } from "@/authoring/wizard/modules/moduleValues";

const DURATION_ADVICE = "Use whole minutes or hours, for example 30, 45 min or 1 hr 30 min.";
const DECIMAL = /\d\s*[.,]\s*\d/;
const HOURS_AND_MINUTES =
  /^(?:(\d+)\s*(?:hours?|hrs?))?\s*(?:,|and)?\s*(?:(\d+)\s*(?:minutes?|mins?))?$/i;

export const ALLOWED_BADGES = "Allowed values: 1, 2, 3, LEVEL_1, LEVEL_2, LEVEL_3.";

function minutesOf(value: string): number | undefined {
  if (/^\d+$/.test(value)) return Number(value);
  const [, hours, minutes] = HOURS_AND_MINUTES.exec(value) ?? [];
  return hours || minutes ? Number(hours ?? 0) * 60 + Number(minutes ?? 0) : undefined;
}

/** Whole minutes above 0. A failure's message names the field, after the prefix. */
export function parseTemplateDuration(text: string, fieldName: string, prefix = ""): number {
  const value = text.trim();
  const field = prefix + fieldName;
  if (DECIMAL.test(value)) {
    throw new Error(`${field} is "${value}". Decimals aren't supported. ${DURATION_ADVICE}`);
  }
  const minutes = minutesOf(value);
  if (minutes === undefined) {
    throw new Error(`${field} is "${value}", which isn't a duration. ${DURATION_ADVICE}`);
  }
  if (minutes === 0) throw new Error(`${field} must be more than 0 minutes.`);
  return minutes;
}

export function parseBadgeLevel(text: string): ModuleBadge | undefined {
  const value = text.replace(/\s/g, "").toUpperCase();
  return moduleBadgeLevels.find((level) => level === value || level === `LEVEL_${value}`);
}
