import type { ActionStep } from "@/data/records/actionStep";
import type { ExerciseRecord, SubQuestion, SystemPreStep } from "@/data/records/exercise";
import type { ProbeConfig } from "@/exercise/probes/probeDescriptors";
import type { WorkbookFields } from "./workbookSharing";

export type ConceptualType = "mcq_single" | "mcq_multiple" | "true_false" | "short_answer";

export interface CommonItemFields {
  id: string;
  question: string;
  description: string;
  /** The marks, as the text of the form's field. */
  score: string;
  notes: string;
  /** Set when a payload is built. */
  orderIndex?: number;
}

/** The fields that every kind of exercise reads alike from its stored record. */
export function commonFieldsOf({
  id,
  question,
  description,
  notes,
  data,
}: ExerciseRecord): CommonItemFields {
  return {
    id,
    question: question ?? "",
    description: description ?? "",
    score: String(data.score ?? 0),
    notes: data.custom?.notes ?? notes ?? "",
  };
}

export interface EditorOption {
  id?: string;
  text: string;
  isCorrect: boolean;
}

export interface ConceptualItem extends CommonItemFields {
  kind: "conceptual";
  type: ConceptualType;
  options?: EditorOption[];
  correctAnswer?: string;
  /** The expected text of a short answer. */
  answer?: string;
}

export interface EditorValidation {
  enabled: boolean;
  validatorFn: string;
  validationArgs: unknown;
}

/** An upload that is running or has failed. It travels with its entry, and is never saved. */
export interface FileUpload {
  status: "idle" | "uploading" | "error";
  /** Tells the entry's latest choice of a file from earlier ones. */
  choiceId?: string;
  error?: string;
}

export interface EditorPreStep extends SystemPreStep {
  upload?: FileUpload;
}

export interface ActionItem extends CommonItemFields, WorkbookFields {
  kind: "actionBased";
  steps: ActionStep[];
  systemPreSteps: EditorPreStep[];
  skipValidation: boolean;
  subQuestionEnabled: boolean;
  subQuestion: SubQuestion | null;
  validation: EditorValidation;
}

export interface DynamicAnswerItem extends CommonItemFields {
  kind: "dynamicAnswer";
  probeType: string;
  config: ProbeConfig;
}

/** One exercise as the authoring forms hold it. */
export type ExerciseEditorItem = ConceptualItem | ActionItem | DynamicAnswerItem;

export const hasQuestionText = (item: { question?: string }) => Boolean(item.question?.trim());
