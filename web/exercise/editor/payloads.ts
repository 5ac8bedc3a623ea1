import type { ActionStep } from "@/data/records/actionStep";
import type { SubQuestion } from "@/data/records/exercise";
import { type DynamicAnswerPayload, dynamicAnswerPayload } from "./dynamicAnswerItem";
import {
  type ActionItem,
  type ConceptualItem,
  type ExerciseEditorItem,
  hasQuestionText,
} from "./editorItem";
import { workbookFieldsOnSave } from "./workbookSharing";

export type ConceptualPayload = Omit<ConceptualItem, "kind">;

export type ActionPayload = Omit<ActionItem, "kind" | "subQuestion" | "subQuestionEnabled"> & {
  subQuestion?: SubQuestion;
};

/** The body of a request for one exercise: its kind, and the one member that the kind names. */
export type ExerciseBody =
  | { exerciseType: "conceptual"; conceptual: ConceptualPayload }
  | { exerciseType: "actionBased"; actionBased: ActionPayload }
  | { exerciseType: "dynamicAnswer"; dynamicAnswer: DynamicAnswerPayload };

export function conceptualPayload({ kind: _, ...item }: ConceptualItem): ConceptualPayload {
  if (item.type === "short_answer") {
    // Only `answer` is edited: `correctAnswer` can still hold an earlier answer, or another type's.
    return { ...item, correctAnswer: item.answer?.trim() || (item.correctAnswer ?? "") };
  }
  const marked = item.type === "mcq_single" && item.options?.find((option) => option.isCorrect);
  return marked ? { ...item, correctAnswer: marked.id ?? "" } : item;
}

export function subQuestionPayload(value?: SubQuestion | null): SubQuestion | undefined {
  if (!value || !hasQuestionText(value)) return undefined;
  const { type, question, correctAnswer, options } = value;
  const payload = {
    type,
    question: question.trim(),
    correctAnswer: String(correctAnswer ?? "").trim(),
  };
  if (type !== "mcq-single" || !options) return payload;
  const filled = options.filter(({ text }) => text?.trim());
  return {
    ...payload,
    options: filled.map(({ id, text }, position) => ({
      id: id?.trim() || `option-${position}`,
      text: text.trim(),
    })),
  };
}

/** Steps that a form wrote one level too deep, under a position, count when the item has none. */
function collectIndexedSteps(item: ActionItem): ActionItem {
  const fields: [string, unknown][] = Object.entries(item);
  const isIndexed = ([name]: [string, unknown]) => /^\d+$/.test(name);
  const holders = [item, ...fields.filter(isIndexed).map(([, value]) => value)];
  const steps = holders
    .map((holder) => (holder as { steps?: ActionStep[] } | null)?.steps)
    .find((list) => Array.isArray(list) && list.length > 0);
  const named = Object.fromEntries(fields.filter((field) => !isIndexed(field)));
  return { ...named, steps: steps ?? [] } as ActionItem;
}

/** A follow-up question is what gets marked, so it rules out skipping the validation. */
function settleSubQuestion(item: ActionItem): ActionPayload {
  const { kind: _kind, subQuestionEnabled: _enabled, subQuestion: written, ...rest } = item;
  const subQuestion = subQuestionPayload(written);
  return subQuestion
    ? { ...rest, subQuestion, skipValidation: false }
    : { ...rest, skipValidation: item.skipValidation === true };
}

/** An item that is not among `chapterItems` keeps the workbook ids that it holds. */
export function actionPayload(
  item: ActionItem,
  chapterItems: ExerciseEditorItem[],
  chapterId: string,
): ActionPayload {
  const { workspaceGroupId, workspaceRootExerciseId } = workbookFieldsOnSave(
    item,
    chapterItems,
    chapterId,
  );
  return settleSubQuestion({
    ...collectIndexedSteps(item),
    systemPreSteps: item.systemPreSteps.map(({ upload: _, ...preStep }) => preStep),
    workspaceGroupId,
    workspaceRootExerciseId,
  });
}

export function exerciseBody(
  item: ExerciseEditorItem,
  chapterItems: ExerciseEditorItem[],
  chapterId: string,
): ExerciseBody {
  switch (item.kind) {
    case "conceptual":
      return { exerciseType: item.kind, conceptual: conceptualPayload(item) };
    case "actionBased":
      return { exerciseType: item.kind, actionBased: actionPayload(item, chapterItems, chapterId) };
    case "dynamicAnswer":
      return { exerciseType: item.kind, dynamicAnswer: dynamicAnswerPayload(item) };
  }
}

/** The exercises of a new chapter's body, which has no place for dynamic-answer questions. */
export function buildChapterExercisesPayload(items: ExerciseEditorItem[], chapterId: string) {
  const kept = items
    .filter((item) => item.kind !== "dynamicAnswer")
    .filter(hasQuestionText)
    .map((item, orderIndex) => ({ ...item, orderIndex }));
  return {
    conceptual: kept.filter((item) => item.kind === "conceptual").map(conceptualPayload),
    actionBased: kept
      .filter((item) => item.kind === "actionBased")
      .map((item) => actionPayload(item, items, chapterId)),
    exerciseOrder: kept.map(({ id, kind }) => ({ id, exerciseType: kind })),
  };
}
