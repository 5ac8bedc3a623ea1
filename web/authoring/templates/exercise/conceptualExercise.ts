import type { CommonItemFields, ConceptualItem } from "@/exercise/editor/editorItem";
import { type ExerciseFields, numberUpTo } from "./exerciseFields";

const TYPES = ["mcq_single", "mcq_multiple", "true_false", "short_answer"] as const;

function typeOf(fields: ExerciseFields) {
  const written = (fields.read("CONCEPTUAL_TYPE") || "mcq_single").toLowerCase();
  const type = TYPES.find((each) => each === written.replace(/\s+|-/g, "_"));
  if (!type) throw new Error(`Invalid CONCEPTUAL_TYPE. Allowed: ${TYPES.join(", ")}.`);
  return type;
}

function correctNumbers(fields: ExerciseFields, count: number): number[] {
  const list =
    fields.read("CORRECT_OPTIONS") ||
    fields.read("CORRECT_OPTION") ||
    fields.fail("CORRECT_OPTIONS is required for mcq_multiple (e.g. 1, 3).");
  const numbers: number[] = [];
  // A list of separators only is kept whole, and fails as no number.
  for (const part of list.match(/[^\s,;]+/g) ?? [list]) {
    const number =
      numberUpTo(part, count) ??
      fields.fail(`CORRECT_OPTIONS must list option numbers from 1 to ${count}.`);
    if (numbers.includes(number)) {
      fields.fail(`CORRECT_OPTIONS lists option ${number} more than once.`);
    }
    numbers.push(number);
  }
  return numbers;
}

export function conceptualExercise(
  fields: ExerciseFields,
  common: CommonItemFields,
): ConceptualItem {
  const type = typeOf(fields);
  if (type !== "mcq_multiple" && fields.read("CORRECT_OPTIONS")) {
    fields.fail(
      "CORRECT_OPTIONS is only allowed for mcq_multiple. Use CORRECT_OPTION for mcq_single.",
    );
  }
  const item = { ...common, kind: "conceptual", type } as const;
  if (type === "short_answer") return { ...item, answer: fields.required("ANSWER") };
  if (type === "true_false")
    return { ...item, correctAnswer: fields.trueOrFalse("CORRECT_ANSWER") };

  const texts = fields.options("OPTION");
  const isSingle = type === "mcq_single";
  const correct = isSingle
    ? [fields.optionNumber("CORRECT_OPTION", texts.length, type)]
    : correctNumbers(fields, texts.length);
  return {
    ...item,
    options: texts.map((text, index) => ({ text, isCorrect: correct.includes(index + 1) })),
    correctAnswer: isSingle ? String(correct[0]) : "",
  };
}
