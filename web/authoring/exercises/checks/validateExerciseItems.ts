import { isPlainFileName, isReusedFile } from "@/authoring/exercises/action/files/exerciseFiles";
import { STEP_TYPES, stepTypeOf, stepValueOf } from "@/authoring/exercises/action/steps/stepTypes";
import { MIN_OPTIONS } from "@/authoring/exercises/item/optionRows";
import { itemPathOf } from "@/authoring/exercises/itemPaths";
import type { ActionStep } from "@/data/records/actionStep";
import type { SubQuestion } from "@/data/records/exercise";
import type {
  ActionItem,
  ConceptualItem,
  EditorPreStep,
  ExerciseEditorItem,
} from "@/exercise/editor/editorItem";
import { fileNameArgumentOf } from "@/exercise/files/preSteps";
import { fieldRules } from "./fieldRules";

export interface ExerciseItemError {
  exerciseIndex: number;
  /** Set when the field is in a step's card. */
  stepIndex?: number;
  path: string;
  message: string;
}

/** Its path begins at the item. */
type Problem = Omit<ExerciseItemError, "exerciseIndex">;

const unless = (isFine: unknown, path: string, message: string): Problem[] =>
  isFine ? [] : [{ path, message }];

const required = (value: string | undefined, path: string, rule: { required: string }) =>
  unless(String(value ?? "").trim(), path, rule.required);

const isTrueOrFalse = (answer = "") => ["true", "false"].includes(answer.trim());

/** An import can bring any text as a score, which the number field then shows as empty. */
const isNumber = (text: string) => text.trim() !== "" && Number.isFinite(Number(text));

function conceptualProblems({ type, options = [], correctAnswer, answer }: ConceptualItem) {
  if (type === "short_answer") return required(answer, "answer", fieldRules.answer);
  if (type === "true_false") {
    return unless(isTrueOrFalse(correctAnswer), "correctAnswer", "Please select an answer");
  }
  const textProblems =
    options.length < MIN_OPTIONS
      ? [{ path: "options.0.text", message: "Add at least 2 options" }]
      : options.flatMap(({ text }, at) => required(text, `options.${at}.text`, fieldRules.option));
  const isMarked = options.some((option) => option.isCorrect);
  return [
    ...textProblems,
    ...unless(isMarked, "correctAnswer", "Mark at least one option as the correct answer"),
  ];
}

function stepProblems(step: ActionStep, stepIndex: number): Problem[] {
  const type = stepTypeOf(step);
  // Typing a single space is a real step.
  if (!type || (type === "typing" && stepValueOf(step))) return [];
  const { field, input } = STEP_TYPES[type];
  const problems = required(stepValueOf(step), `steps.${stepIndex}.${field}`, input.rules);
  return problems.map((problem) => ({ ...problem, stepIndex }));
}

function fileProblems(entry: EditorPreStep, position: number) {
  const path = `systemPreSteps.${position}`;
  return isReusedFile(entry)
    ? unless(
        isPlainFileName(fileNameArgumentOf(entry)),
        path,
        "Enter a file name only, without folders (e.g. Sales.xlsx)",
      )
    : unless(entry.upload?.status !== "uploading", path, "The file has not finished uploading");
}

function followUpProblems({ type, question, correctAnswer, options = [] }: SubQuestion) {
  const path = "subQuestion.correctAnswer";
  // Blank options are dropped on saving, so a mark on one of them marks nothing.
  const isChosen =
    type === "true-false"
      ? isTrueOrFalse(correctAnswer)
      : options.some(({ id, text }) => id === correctAnswer && text.trim());
  return [
    ...required(question, "subQuestion.question", fieldRules.followUpQuestion),
    ...(type === "text-answer"
      ? required(correctAnswer, path, fieldRules.followUpAnswer)
      : unless(isChosen, path, "Select the correct answer")),
  ];
}

const actionProblems = ({ steps, systemPreSteps, subQuestion }: ActionItem) => [
  ...steps.flatMap(stepProblems),
  ...systemPreSteps.flatMap(fileProblems),
  ...(subQuestion ? followUpProblems(subQuestion) : []),
];

function kindProblems(item: ExerciseEditorItem): Problem[] {
  switch (item.kind) {
    case "conceptual":
      return conceptualProblems(item);
    case "actionBased":
      return actionProblems(item);
    case "dynamicAnswer":
      return required(item.probeType, "probeType", fieldRules.probeType);
  }
}

/** Reads the values and not the fields, most of which are in collapsed cards and off the page. */
export function validateExerciseItems(
  chapterIndex: number,
  items: ExerciseEditorItem[],
): ExerciseItemError[] {
  return items.flatMap((item, exerciseIndex) =>
    [
      ...required(item.question, "question", fieldRules.question),
      ...unless(isNumber(item.score), "score", fieldRules.score.required),
      ...kindProblems(item),
    ].map((problem) => ({
      ...problem,
      exerciseIndex,
      path: `${itemPathOf(chapterIndex, exerciseIndex)}.${problem.path}`,
    })),
  );
}
