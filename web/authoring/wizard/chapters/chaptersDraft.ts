import { createFormControl } from "react-hook-form";
import type { ChapterFormValue, ChaptersForm } from "@/exercise/editor/chaptersForm";
import { attachmentUploads } from "./attachmentUploads";
import type { SentChapters } from "./saveChapters";

/**
 * The unsaved work of the chapters step. It is the living form and no copy of its values, so that
 * an upload which ends while another step shows still reaches its attachment.
 */
export function newChaptersDraft(firstChapter: ChapterFormValue) {
  const { formControl } = createFormControl<ChaptersForm>({
    defaultValues: { chapters: [firstChapter] },
  });
  const sent: SentChapters = new Map();
  return { formControl, uploads: attachmentUploads(formControl), sent };
}

export type ChaptersDraft = ReturnType<typeof newChaptersDraft>;
