import type { ChapterFormValue } from "@/exercise/editor/chaptersForm";

export const requiredMessages = {
  name: "Chapter name is required",
  subModuleId: "Sub module is required",
  goal: "Goal is required",
  title: "Title is required",
};

export interface ChapterIssue {
  chapterIndex: number;
  tab: "details" | "materials";
  path:
    | `chapters.${number}.${"name" | "subModuleId" | "goal"}`
    | `chapters.${number}.materials.${number}.title`;
  message: string;
}

/** Checks the values themselves, because the fields of other tabs are not on screen. */
export function validateChapters(chapters: ChapterFormValue[], hideSubModule: boolean) {
  const issues: ChapterIssue[] = [];
  for (const [chapterIndex, chapter] of chapters.entries()) {
    for (const field of ["name", "subModuleId", "goal"] as const) {
      if (chapter[field].trim() || (field === "subModuleId" && hideSubModule)) continue;
      const path = `chapters.${chapterIndex}.${field}` as const;
      issues.push({ chapterIndex, tab: "details", path, message: requiredMessages[field] });
    }
    for (const [index, { title }] of chapter.materials.entries()) {
      if (title.trim()) continue;
      const path = `chapters.${chapterIndex}.materials.${index}.title` as const;
      issues.push({ chapterIndex, tab: "materials", path, message: requiredMessages.title });
    }
  }
  return issues;
}
