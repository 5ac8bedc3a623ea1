import type { ChapterAttachment } from "@/data/records/course";
import type { ExerciseEditorItem } from "./editorItem";
import type { ChapterSummary } from "./summaries";

export interface AttachmentFormValue extends ChapterAttachment {
  source: "upload" | "weblink";
}

export interface MaterialFormValue {
  id: string;
  title: string;
  notes: string;
  attachments: AttachmentFormValue[];
}

export interface ChapterFormValue {
  id: string;
  name: string;
  /** The sub-module that holds the chapter, or a module without sub-modules. */
  subModuleId: string;
  goal: string;
  prerequisites: string;
  materials: MaterialFormValue[];
  exercises: { items: ExerciseEditorItem[] };
  summaries: ChapterSummary[];
}

/** The one form of the wizard's chapters step and of the editors of a chapter's questions. */
export interface ChaptersForm {
  chapters: ChapterFormValue[];
}
