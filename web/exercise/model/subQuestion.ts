import type {
  ExerciseOption,
  ExerciseRecord,
  SubQuestion,
  SubQuestionType,
  TemplateData,
} from "@/data/records/exercise";
import { TRUE_FALSE_OPTIONS } from "./options";

const SUB_QUESTION_TYPES: readonly SubQuestionType[] = ["mcq-single", "true-false", "text-answer"];

const trimmed = (value: unknown) => String(value ?? "").trim();

function normaliseOption(option: Partial<ExerciseOption> | null, position: number): ExerciseOption {
  return { id: trimmed(option?.id) || `option-${position}`, text: option?.text ?? "" };
}

/** The normal form of a stored sub-question, or nothing when the value is not a valid one. */
export function normaliseSubQuestion(value: unknown): SubQuestion | undefined {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return undefined;
  const stored: Partial<Record<keyof SubQuestion, unknown>> = value;
  const type = SUB_QUESTION_TYPES.find((known) => known === stored.type);
  const question = trimmed(stored.question);
  if (!type || !question) return undefined;

  const subQuestion = { type, question, correctAnswer: trimmed(stored.correctAnswer) };
  return type === "mcq-single" && Array.isArray(stored.options)
    ? { ...subQuestion, options: stored.options.map(normaliseOption) }
    : subQuestion;
}

export function hasSubQuestion(exercise: ExerciseRecord): boolean {
  return normaliseSubQuestion(exercise.data.custom?.subQuestion) !== undefined;
}

function templateDataOf({ type, correctAnswer: correct, options = [] }: SubQuestion): TemplateData {
  if (type === "text-answer") return { correct };
  return { options: type === "true-false" ? [...TRUE_FALSE_OPTIONS] : options, correct };
}

/** The conceptual exercise that is asked and marked in place of an action exercise's own check. */
export function subQuestionExerciseOf(exercise: ExerciseRecord): ExerciseRecord | undefined {
  const { subQuestion: stored, skipValidation: _, ...custom } = exercise.data.custom ?? {};
  const subQuestion = normaliseSubQuestion(stored);
  if (!subQuestion) return undefined;
  return {
    ...exercise,
    id: `${exercise.id}__sub`,
    question: subQuestion.question,
    data: {
      ...exercise.data,
      template: subQuestion.type,
      templateData: templateDataOf(subQuestion),
      custom,
    },
  };
}

/** The exercise that the learner's answer is about. */
export function effectiveExercise(exercise: ExerciseRecord): ExerciseRecord {
  return subQuestionExerciseOf(exercise) ?? exercise;
}
