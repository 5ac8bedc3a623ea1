import { MIN_OPTIONS } from "@/authoring/exercises/item/optionRows";
import { type TemplateField, templateFieldReader } from "@/authoring/templates/templateFields";

const YES_OR_NO = new Map([
  ["yes", true],
  ["true", true],
  ["no", false],
  ["false", false],
]);

/** The number that the text writes, when it is a whole one from 1 to `highest`. */
export function numberUpTo(text: string, highest: number): number | undefined {
  const number = Number(text);
  return Number.isInteger(number) && number >= 1 && number <= highest ? number : undefined;
}

/** The fields of one exercise, named without their `EXERCISE_<n>_`. Every failure names it. */
export class ExerciseFields {
  /** The value of the first line with that name; empty when there is none. */
  readonly read: (name: string) => string;
  private readonly filledNames: string[];

  constructor(
    readonly number: number,
    fields: TemplateField[],
  ) {
    this.read = templateFieldReader(fields);
    this.filledNames = fields.filter(({ value }) => value).map(({ name }) => name);
  }

  fail(problem: string): never {
    throw new Error(`Exercise ${this.number}: ${problem}`);
  }

  /** The names of the filled fields with that prefix, in document order. */
  namesFrom(prefix: string): string[] {
    return this.filledNames.filter((name) => name.startsWith(prefix));
  }

  required(name: string): string {
    return this.read(name) || this.fail(`${name} is required.`);
  }

  trueOrFalse(name: string): string {
    const value = this.required(name).toLowerCase();
    return value === "true" || value === "false"
      ? value
      : this.fail(`${name} must be true or false.`);
  }

  yesOrNo(name: string, value = this.read(name) || "no"): boolean {
    return YES_OR_NO.get(value.toLowerCase()) ?? this.fail(`${name} must be yes or no.`);
  }

  /** The filled fields `<stem>_1`, `<stem>_2` and so on, in document order. */
  optionNames(stem: string): string[] {
    return this.namesFrom(`${stem}_`).filter((name) => /^\d+$/.test(name.slice(stem.length + 1)));
  }

  options(stem: "OPTION" | "FOLLOWUP_OPTION"): string[] {
    const numbers = this.optionNames(stem).map((name) => Number(name.slice(stem.length + 1)));
    const highest = Math.max(0, ...numbers);
    const noun = stem === "OPTION" ? "options" : "followup options";
    const texts: string[] = [];
    while (texts.length < highest) {
      const name = `${stem}_${texts.length + 1}`;
      texts.push(
        this.read(name) ||
          this.fail(`${name} is blank. Fill it in or remove the ${noun} after it.`),
      );
    }
    return texts.length < MIN_OPTIONS
      ? this.fail(`at least 2 options are required (${stem}_1, ${stem}_2, …).`)
      : texts;
  }

  optionNumber(name: string, count: number, questionType: string): number {
    return (
      numberUpTo(this.read(name), count) ??
      this.fail(`${name} must be a number from 1 to ${count} for ${questionType}.`)
    );
  }
}

/** Sorts the document's fields by exercise in one pass, so that no lookup scans the document. */
export function indexExerciseFields(fields: TemplateField[]): (number: number) => ExerciseFields {
  const byNumber = new Map<string, TemplateField[]>();
  for (const { name, value } of fields) {
    const [, number, ownName] = /^EXERCISE_(\d+)_(.+)$/.exec(name) ?? [];
    if (!number || !ownName) continue;
    if (!byNumber.has(number)) byNumber.set(number, []);
    byNumber.get(number)?.push({ name: ownName, value });
  }
  return (number) => new ExerciseFields(number, byNumber.get(String(number)) ?? []);
}
