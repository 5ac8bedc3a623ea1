import type { CompareSpec } from "@/data/records/exercise";

const asText = (value: unknown) => String(value ?? "");

/** NaN for anything that is not a number, a blank text included. */
function parseNumber(value: unknown): number {
  const text = asText(value).trim();
  return text ? Number(text) : Number.NaN;
}

function parseBooleanAnswer(value: unknown): boolean | undefined {
  const word = asText(value).trim().toLowerCase();
  if (["true", "yes", "1", "on"].includes(word)) return true;
  if (["false", "no", "0", "off"].includes(word)) return false;
  return undefined;
}

function parsePositionAnswer(value: unknown): number[] {
  if (typeof value === "object" && value !== null && "row" in value && "column" in value) {
    return [value.row, value.column].map(parseNumber);
  }
  return asText(value).split(",").map(parseNumber);
}

/** Names are split like the typed answer, so that a name with a comma in it can be answered. */
function parseListAnswer(value: unknown): string[] {
  return [value]
    .flat()
    .flatMap((entry) => asText(entry).split(/[,\r\n]/))
    .map((name) => name.trim())
    .filter(Boolean);
}

function sameEntries<T>(first: T[], second: T[]): boolean {
  return first.length === second.length && first.every((entry, index) => entry === second[index]);
}

/** Taskbar buttons have long names, such as "Word - 2 running windows": a shared word is enough. */
export function taskbarNamesMatch(first: unknown, second: unknown): boolean {
  const wordsOf = (name: unknown): string[] => asText(name).toLowerCase().match(/\S+/g) ?? [];
  const firstWords = wordsOf(first);
  return wordsOf(second).some((word) => firstWords.includes(word));
}

export function compareDynamicAnswer(
  answer: unknown,
  probed: unknown,
  compare: CompareSpec,
): boolean {
  const foldCase = (text: string) => (compare.caseSensitive ? text : text.toLowerCase());
  switch (compare.mode) {
    case "number":
      return Math.abs(parseNumber(answer) - parseNumber(probed)) <= (compare.tolerance ?? 0);
    case "string": {
      const read = (value: unknown) =>
        foldCase(compare.trim === false ? asText(value) : asText(value).trim());
      return read(answer) === read(probed);
    }
    case "taskbarName":
      return taskbarNamesMatch(answer, probed);
    case "boolean": {
      const given = parseBooleanAnswer(answer);
      return given !== undefined && given === parseBooleanAnswer(probed);
    }
    case "position": {
      if (typeof probed === "number") return parseNumber(answer) === probed;
      const given = parsePositionAnswer(answer);
      return given.length === 2 && sameEntries(given, parsePositionAnswer(probed));
    }
    case "list": {
      const read = (value: unknown) => {
        const names = parseListAnswer(value).map(foldCase);
        return compare.ordered ? names : names.sort();
      };
      return sameEntries(read(answer), read(probed));
    }
    default:
      return false;
  }
}
