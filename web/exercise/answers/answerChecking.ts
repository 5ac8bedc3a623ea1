import type { ExerciseRecord, TemplateData } from "@/data/records/exercise";
import { effectiveExercise } from "@/exercise/model/subQuestion";

/** The value as a sorted list of distinct texts, so that two choices compare entry by entry. */
export function normaliseAnswerSet(value: unknown): string[] {
  if (Array.isArray(value)) return [...new Set(value.map(String))].sort();
  return value == null || value === "" ? [] : [String(value)];
}

export function hasAnswer(value: unknown): boolean {
  if (Array.isArray(value)) return value.length > 0;
  return typeof value === "string" ? value.trim() !== "" : value != null;
}

export function expectedAnswerOf(exercise: ExerciseRecord): TemplateData["correct"] {
  const { template, templateData } = effectiveExercise(exercise).data;
  const correct = templateData?.correct;
  switch (template) {
    case "mcq-single":
    case "text-answer":
    case "system-action":
      return correct;
    case "mcq-multiple":
      return Array.isArray(correct) ? correct : normaliseAnswerSet(correct);
    case "true-false":
      return typeof correct === "boolean" ? String(correct) : correct;
    default:
      return undefined;
  }
}

function isSameChoice(answer: unknown, expected: unknown): boolean {
  const chosen = normaliseAnswerSet(answer);
  const wanted = normaliseAnswerSet(expected);
  return (
    wanted.length > 0 &&
    chosen.length === wanted.length &&
    wanted.every((id, position) => chosen[position] === id)
  );
}

function isSameText(answer: unknown, expected: unknown): boolean {
  const fold = (value: unknown) => (typeof value === "string" ? value.trim().toLowerCase() : value);
  return fold(answer) === fold(expected);
}

/** Marks conceptual answers. Actions and dynamic answers are marked against the desktop instead. */
export function isAnswerCorrect(exercise: ExerciseRecord, answer: unknown): boolean {
  const expected = expectedAnswerOf(exercise);
  if (expected == null) return false;
  switch (effectiveExercise(exercise).data.template) {
    case "mcq-single":
    case "true-false":
      return answer === expected;
    case "mcq-multiple":
      return isSameChoice(answer, expected);
    case "text-answer":
      return isSameText(answer, expected);
    default:
      return false;
  }
}
