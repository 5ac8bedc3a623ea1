import { validateExerciseItems } from "@/authoring/exercises/checks/validateExerciseItems";
import type { ChapterFormValue } from "@/exercise/editor/chaptersForm";
import { hasQuestionText } from "@/exercise/editor/editorItem";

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

/**
 * The questions editor can be left without its check. Most gaps may be filled in later, but a blank
 * step stalls a learner, and a file that is still uploading would be lost.
 */
export function blockingQuestionProblem(chapters: ChapterFormValue[]) {
  for (const [chapterIndex, { exercises }] of chapters.entries()) {
    const error = validateExerciseItems(chapterIndex, exercises.items.filter(hasQuestionText)).find(
      ({ stepIndex, path }) => stepIndex !== undefined || path.includes(".systemPreSteps."),
    );
    if (!error) continue;
    const step = error.stepIndex === undefined ? "" : `, step ${error.stepIndex + 1}`;
    const place = `Chapter ${chapterIndex + 1}, question ${error.exerciseIndex + 1}${step}`;
    return { chapterIndex, message: `${place}: ${error.message}` };
  }
  return undefined;
}
