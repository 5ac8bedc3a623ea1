import { newUuid } from "@/data/ids/newUuid";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { ChapterFormValue, ChaptersForm } from "./chaptersForm";
import type { ActionItem, ConceptualItem, ConceptualType, ExerciseEditorItem } from "./editorItem";
import { defaultSummaries } from "./summaries";

const BLANK_TEXTS = { question: "", description: "", score: "", notes: "" };

const blankOptions = () => [
  { text: "", isCorrect: false },
  { text: "", isCorrect: false },
];

export function blankConceptualItem(
  id = newUuid(),
  type: ConceptualType = "mcq_single",
): ConceptualItem {
  return {
    kind: "conceptual",
    id,
    type,
    ...BLANK_TEXTS,
    options: blankOptions(),
    correctAnswer: "",
  };
}

export function blankActionItem(id = newUuid()): ActionItem {
  return {
    kind: "actionBased",
    id,
    ...BLANK_TEXTS,
    steps: [],
    systemPreSteps: [],
    skipValidation: false,
    subQuestionEnabled: false,
    subQuestion: null,
    validation: { enabled: false, validatorFn: "exists", validationArgs: {} },
  };
}

/** What an exercise that is created on its own page starts from. */
export function blankExerciseRecord(id: string): ExerciseRecord {
  return {
    id,
    question: "",
    description: "",
    data: {
      template: "mcq-single",
      templateData: { options: blankOptions(), correct: "" },
      score: 0,
      custom: { notes: "" },
    },
  };
}

export const emptyExerciseList = (): ChapterFormValue["exercises"] => ({ items: [] });

/** The form of one otherwise empty chapter that holds just this item. */
export function singleExerciseForm(item: ExerciseEditorItem, chapterId?: string): ChaptersForm {
  const chapter: ChapterFormValue = {
    id: chapterId || item.id,
    name: "",
    subModuleId: "",
    goal: "",
    prerequisites: "",
    materials: [],
    summaries: defaultSummaries(),
    exercises: { items: [item] },
  };
  return { chapters: [chapter] };
}
