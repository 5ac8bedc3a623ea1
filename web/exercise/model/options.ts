import type { ExerciseOption, ExerciseRecord, StoredOption } from "@/data/records/exercise";

export const TRUE_FALSE_OPTIONS: readonly ExerciseOption[] = [
  { id: "true", text: "True" },
  { id: "false", text: "False" },
];

function isBlank(option: StoredOption): boolean {
  if (typeof option === "string") return !option.trim();
  return !option.text?.trim() && !option.label?.trim();
}

function toOption(option: StoredOption, position: number): ExerciseOption {
  if (typeof option === "string") return { id: String(position), text: option };
  const id = String(option.id ?? position);
  return { id, text: option.text || option.label || id };
}

/**
 * The options that the learner is offered. Widgets, feedback and reports all read them here, so
 * that an id which stems from a position means the same option everywhere.
 */
export function optionsOf({ data }: ExerciseRecord): readonly ExerciseOption[] {
  if (data.template === "true-false") return TRUE_FALSE_OPTIONS;
  const stored = data.templateData?.options;
  if (!Array.isArray(stored)) return [];
  const offered = data.template === "mcq-single" ? stored.filter((one) => !isBlank(one)) : stored;
  return offered.map(toOption);
}

/** The texts of these ids in option order, followed by the ids that name no option. */
export function optionTextsForIds(
  options: readonly ExerciseOption[],
  ids: readonly string[],
): string[] {
  const texts = options.filter(({ id }) => ids.includes(id)).map(({ id, text }) => text || id);
  const strays = ids.filter((id) => !options.some((option) => option.id === id));
  return [...texts, ...strays];
}
