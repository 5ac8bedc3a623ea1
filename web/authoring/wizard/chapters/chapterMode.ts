import { isOn } from "@/authoring/wizard/wizardView";

/**
 * What the chapters step is for: all chapters of a new course with their questions, one new
 * chapter of an existing course, or one existing chapter.
 */
export type ChapterMode = "newCourse" | "createChapter" | "singleChapter";

export function chapterModeOf(isEditMode: boolean, query: URLSearchParams): ChapterMode {
  if (!isEditMode) return "newCourse";
  return isOn(query, "singleChapter") && query.get("chapterId") ? "singleChapter" : "createChapter";
}

export const chapterStepTexts = {
  newCourse: {
    title: "Chapters",
    description: "Add detailed content, materials, and exercises to your chapters.",
  },
  createChapter: {
    title: "Create Chapter",
    description:
      "Add chapter details and materials. Add exercises from the chapter page after saving.",
  },
  singleChapter: {
    title: "Edit Chapter",
    description: "Update chapter details and materials for this chapter.",
  },
};
