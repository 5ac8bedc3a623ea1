import type { ExerciseRecord } from "@/data/records/exercise";

/** The templates that any course may use; the built-in course brings further ones of its own. */
const GENERAL_TEMPLATES = [
  "mcq-single",
  "mcq-multiple",
  "true-false",
  "text-answer",
  "system-action",
  "dynamic-answer",
] as const;

export type GeneralTemplate = (typeof GENERAL_TEMPLATES)[number];

export type ExerciseKind = "conceptual" | "actionBased" | "dynamicAnswer";

export function isGeneralTemplate(template: string): template is GeneralTemplate {
  return GENERAL_TEMPLATES.some((general) => general === template);
}

export function isActionExercise(exercise: ExerciseRecord): boolean {
  return exercise.data.template === "system-action";
}

export function isDynamicAnswerExercise(exercise: ExerciseRecord): boolean {
  return exercise.data.template === "dynamic-answer";
}

export function exerciseKindOf(exercise: ExerciseRecord): ExerciseKind {
  if (isDynamicAnswerExercise(exercise)) return "dynamicAnswer";
  const isActionBased = isActionExercise(exercise) || exercise.data.custom?.isActionBased === true;
  return isActionBased ? "actionBased" : "conceptual";
}

/** The marks that an answer earns: all of the exercise's or none. */
export function marksFor(exercise: ExerciseRecord, isCorrect: boolean): number {
  return isCorrect ? (exercise.data.score ?? 0) : 0;
}
