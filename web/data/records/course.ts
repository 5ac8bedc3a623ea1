export const SPELLING_COURSE_ID = "spellingTool";
export const SELF_EVALUATION_MODULE_ID = "st-self-evaluation";
export const SELF_EVALUATION_CHAPTER_ID = "st-self-evaluation-chapter";

/** How the catalog and the players present a course, a module or a chapter. */
export interface PresentationData {
  template?: string;
  hideCompleteBtn?: boolean;
  showScoreAtEnd?: boolean;
  scorePageTemplate?: string;
  sendToDashboardOnCompletion?: boolean;
}

export interface SpellingFeedback {
  title: string;
  itext: string;
  button: string;
}

export type SpellingFeedbackSet = Record<
  "test" | "learn",
  Record<"correct" | "incorrect", SpellingFeedback[]>
>;

export interface CourseCustom {
  duration?: string | number;
  estimatedHours?: string | number;
  difficultyLevel?: string;
  certification?: boolean;
  spellingTool?: { class: string; badge: string[]; feedback: SpellingFeedbackSet };
}

export interface CourseRecord {
  id: string;
  title: string;
  description?: string;
  thumbnailUrl?: string;
  moduleIds: string[];
  data?: PresentationData;
  custom?: CourseCustom;
  createdBy?: string | number;
  createdByName?: string;
  totalModules?: number;
  totalSubmodules?: number;
  totalChapters?: number;
  totalExercises?: number;
}

export interface BadgeRule {
  score: number;
  badge: string;
}

export interface ModuleCustom {
  orderIndex?: number;
  parentModuleId?: string;
  duration?: string | number;
  goal?: string;
  badge?: string;
  learningObjective?: string;
  learningObjectives?: string | string[];
  /** Highest score first. */
  badgeRule?: BadgeRule[];
  interest?: string[];
}

/** Holds sub-modules or chapters, never both. */
export interface ModuleRecord {
  id: string;
  title: string;
  description?: string;
  thumbnailUrl?: string;
  submoduleIds?: string[];
  chapterIds?: string[];
  data?: PresentationData;
  custom?: ModuleCustom;
}

export type AttachmentType = "document" | "audio" | "video";

export interface ChapterAttachment {
  id: string;
  type: AttachmentType;
  title?: string;
  source?: "weblink" | "upload";
  mediaKey?: string;
  url?: string;
  thumbnailKey?: string;
  fileName?: string;
  mimeType?: string;
  sizeBytes?: number;
}

export interface ChapterText {
  sectionTitle?: string;
  content?: string | string[];
  attachments?: ChapterAttachment[];
}

export interface ChapterVideo {
  url: string;
  title?: string;
  thumbnail?: string;
}

export interface ChapterContent {
  texts?: ChapterText[];
  videos?: ChapterVideo[];
}

export type ChapterReviewEntry = string | { title?: string; description?: string };

export interface ChapterCustom {
  orderIndex?: number;
  goal?: string;
  preRequisites?: string | string[];
  prerequisites?: string | string[];
  topics?: string | string[];
  subModuleId?: string;
  duration?: string | number;
  reviewAndReflections?: ChapterReviewEntry[];
  /** An older name of `reviewAndReflections`. */
  reviewAndReflect?: ChapterReviewEntry[];
}

export interface ChapterRecord {
  id: string;
  title: string;
  description?: string;
  thumbnailUrl?: string;
  content?: ChapterContent;
  exerciseIds: string[];
  data?: PresentationData;
  custom?: ChapterCustom;
}

/** A module with what lies below it, as the structure tree shows it. */
export interface ExpandedModule extends ModuleRecord {
  subModules?: ExpandedModule[];
  chapters?: ChapterRecord[];
}

/** `parentModules` runs from the outermost module down to the chapter's own. */
export interface ChapterWithHierarchy extends ChapterRecord {
  hierarchy: { parentModules: ModuleRecord[]; module: ModuleRecord };
}

/** `parentModules` runs from the outermost module down to this one. */
export interface ModuleWithHierarchy extends ModuleRecord {
  hierarchy: { parentModules: ModuleRecord[] };
}
