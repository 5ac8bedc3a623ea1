import type { ExerciseRecord, StoredOption, TemplateData } from "@/data/records/exercise";
import { normaliseSubQuestion } from "@/exercise/model/subQuestion";
import { exerciseKindOf } from "@/exercise/model/templates";
import { singleExerciseForm } from "./blankItems";
import type { ChaptersForm } from "./chaptersForm";
import { dynamicEditorItem } from "./dynamicAnswerItem";
import {
  type ActionItem,
  type ConceptualItem,
  type ConceptualType,
  commonFieldsOf,
  type EditorOption,
  type EditorValidation,
  type ExerciseEditorItem,
} from "./editorItem";

/** Tried in order. A template matches by its name, the template's data by its `type`. */
const TYPE_RULES: { type: ConceptualType; name: string; templates: RegExp }[] = [
  { type: "mcq_multiple", name: "mcq-multiple", templates: /^mcq-multiple$/ },
  { type: "mcq_single", name: "mcq-single", templates: /^mcq-single$/ },
  { type: "true_false", name: "true-false", templates: /true|false/ },
  { type: "short_answer", name: "text-answer", templates: /text|answer/ },
];

export function conceptualTypeOf(template = "", { type }: TemplateData = {}): ConceptualType {
  const rule = TYPE_RULES.find(
    (candidate) =>
      candidate.templates.test(template) || type === candidate.name || type === candidate.type,
  );
  return rule?.type ?? "mcq_single";
}

function editorValidationOf({ validation }: TemplateData): EditorValidation {
  return {
    enabled: validation?.enabled === true,
    validatorFn: validation?.validatorFn || "exists",
    validationArgs: validation?.validationArgs ?? {},
  };
}

const textOrAbsent = (value: unknown) => (typeof value === "string" ? value : undefined);

function actionItem(record: ExerciseRecord): ActionItem {
  const { templateData = {}, custom } = record.data;
  const subQuestion = normaliseSubQuestion(custom?.subQuestion) ?? null;
  return {
    kind: "actionBased",
    ...commonFieldsOf(record),
    steps: templateData.steps ?? [],
    systemPreSteps: record.systemPreSteps ?? [],
    workspaceGroupId: textOrAbsent(custom?.workspaceGroupId),
    workspaceRootExerciseId: textOrAbsent(custom?.workspaceRootExerciseId),
    skipValidation: custom?.skipValidation === true,
    subQuestion,
    subQuestionEnabled: subQuestion !== null,
    validation: editorValidationOf(templateData),
  };
}

function editorOption(
  stored: StoredOption,
  position: number,
  correct: TemplateData["correct"],
): EditorOption {
  const option = typeof stored === "string" ? { id: String(position), text: stored } : stored;
  const isCorrect = Array.isArray(correct)
    ? correct.map(String).includes(String(option.id))
    : (option.id !== undefined && option.id === correct) || option.isCorrect === true;
  return { id: textOrAbsent(option.id), text: option.text ?? option.label ?? "", isCorrect };
}

function conceptualItem(record: ExerciseRecord): ConceptualItem {
  const { template, templateData = {} } = record.data;
  const { correct, options = [], answer } = templateData;
  const correctAnswer = (Array.isArray(correct) ? "" : String(correct ?? "")) || undefined;
  return {
    kind: "conceptual",
    ...commonFieldsOf(record),
    type: conceptualTypeOf(template, templateData),
    options: options.length
      ? options.map((option, position) => editorOption(option, position, correct))
      : undefined,
    correctAnswer,
    answer: template === "text-answer" ? (answer ?? correctAnswer) : undefined,
  };
}

export function editorItemOf(record: ExerciseRecord): ExerciseEditorItem {
  switch (exerciseKindOf(record)) {
    case "dynamicAnswer":
      return { kind: "dynamicAnswer", ...dynamicEditorItem(record) };
    case "actionBased":
      return actionItem(record);
    case "conceptual":
      return conceptualItem(record);
  }
}

/** A one-chapter form whose only item is the stored exercise. */
export function toEditorItem(record: ExerciseRecord, chapterId?: string): ChaptersForm {
  return singleExerciseForm(editorItemOf(record), chapterId);
}
