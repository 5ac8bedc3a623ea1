import type { ExerciseRecord } from "@/data/records/exercise";
import { optionsOf, optionTextsForIds } from "@/exercise/model/options";
import { effectiveExercise } from "@/exercise/model/subQuestion";
import { type GeneralTemplate, isGeneralTemplate } from "@/exercise/model/templates";
import { normaliseAnswerSet } from "./answerChecking";

export const NOT_ANSWERED = "Not answered";

const TEMPLATE_NAMES: Record<GeneralTemplate, string> = {
  "mcq-single": "Multiple Choice",
  "mcq-multiple": "Multiple Choice (Multi-select)",
  "true-false": "True / False",
  "text-answer": "Text Answer",
  "dynamic-answer": "Dynamic Answer",
  "system-action": "System Action",
};

export function templateDisplayName(exercise: ExerciseRecord): string {
  const { template } = effectiveExercise(exercise).data;
  return isGeneralTemplate(template) ? TEMPLATE_NAMES[template] : template;
}

/** A value that a desktop probe read, as text. */
export function formatDynamicValue(value: unknown): string {
  if (value == null) return "";
  if (typeof value === "boolean") return value ? "True" : "False";
  if (Array.isArray(value)) return value.map(String).join(", ");
  if (typeof value === "object" && "row" in value && "column" in value) {
    return `Row ${value.row}, Column ${value.column}`;
  }
  return String(value);
}

function optionText(exercise: ExerciseRecord, id: unknown): string | undefined {
  return optionsOf(exercise).find((option) => option.id === id)?.text;
}

function choiceTexts(exercise: ExerciseRecord, ids: unknown): string {
  return optionTextsForIds(optionsOf(exercise), normaliseAnswerSet(ids)).join(", ");
}

/** The learner's answer as text. */
export function formatAnswerForDisplay(exercise: ExerciseRecord, answer: unknown): string {
  if (answer == null) return NOT_ANSWERED;
  const asked = effectiveExercise(exercise);
  switch (asked.data.template) {
    case "mcq-single":
    case "true-false":
      return optionText(asked, String(answer)) ?? String(answer);
    case "mcq-multiple":
      return choiceTexts(asked, answer) || NOT_ANSWERED;
    case "dynamic-answer":
      return formatDynamicValue(answer) || NOT_ANSWERED;
    default:
      return String(answer);
  }
}

/** A value of `expectedAnswerOf` as text. */
export function formatCorrectAnswer(exercise: ExerciseRecord, value: unknown): string {
  if (value == null) return "";
  const asked = effectiveExercise(exercise);
  switch (asked.data.template) {
    case "mcq-single":
      return optionText(asked, value) ?? String(value);
    case "true-false":
      return optionText(asked, String(value).toLowerCase()) ?? String(value);
    case "mcq-multiple":
      return choiceTexts(asked, value);
    default:
      return String(value);
  }
}
