import type { ActionStep } from "./actionStep";

export interface ExerciseOption {
  id: string;
  text: string;
  isCorrect?: boolean;
}

/** An option as it may be stored; a plain string takes its position as its id. */
export type StoredOption = string | (Partial<ExerciseOption> & { label?: string });

export type SubQuestionType = "mcq-single" | "true-false" | "text-answer";

/** The follow-up question that is marked in place of an action. */
export interface SubQuestion {
  type: SubQuestionType;
  question: string;
  correctAnswer: string;
  options?: ExerciseOption[];
}

export interface SystemPreStep {
  action?: {
    fn?: "downloadFile" | "useExistingFile" | "downloadReferenceFile" | "downloadTargetFile";
    /** The first argument is the file's name. */
    fnArgs?: string[];
  };
  environmentMediaKey?: string;
  referenceMediaKey?: string;
  targetMediaKey?: string;
}

export interface AnswerSource {
  kind: "probe";
  probeType: string;
  config?: Record<string, unknown>;
  platform?: "windows";
}

export interface CompareSpec {
  mode: "number" | "string" | "list" | "taskbarName" | "boolean" | "position";
  tolerance?: number;
  caseSensitive?: boolean;
  trim?: boolean;
  ordered?: boolean;
}

export type DynamicInputKind = "number" | "text" | "boolean" | "position" | "list";

/** The fields of all templates; which of them are set follows from the template's name. */
export interface TemplateData {
  notes?: string;
  correct?: string | boolean | string[];

  options?: StoredOption[];
  answer?: string;

  steps?: ActionStep[];
  validation?: { enabled?: boolean; validatorFn?: string; validationArgs?: unknown };

  answerSource?: AnswerSource;
  compare?: CompareSpec;
  inputKind?: DynamicInputKind;

  type?: string;
  wordsToBlank?: string[];
  showVowels?: boolean;
  incorrect?: string[];
  items?: { word: string; definition: string }[];
}

export interface ExerciseCustom {
  orderIndex?: number;
  notes?: string;

  skipValidation?: boolean;
  subQuestion?: SubQuestion;
  isActionBased?: boolean;
  workspaceGroupId?: string;
  workspaceRootExerciseId?: string;

  itext?: string;
  questionNumber?: string;
  showListen?: boolean;
  jumbleWord?: boolean;
  unscrambleWord?: boolean;
}

export interface ExerciseData {
  /** The full marks; absent counts as 0. */
  score?: number;
  template: string;
  templateData: TemplateData;
  custom?: ExerciseCustom;
  systemPreSteps?: SystemPreStep[];
}

/** `moduleIds` runs from the outermost module down to the chapter's own. */
export interface ExerciseHierarchy {
  courseId: string;
  moduleIds: string[];
  chapterId: string;
}

export interface ExerciseRecord {
  id: string;
  question: string;
  description?: string;
  notes?: string;
  data: ExerciseData;
  /** Where the server delivers the list; stored records keep it in `data`. */
  systemPreSteps?: SystemPreStep[];
  /** Added in memory while a course is open. */
  hierarchy?: ExerciseHierarchy;
}
