import { useState } from "react";
import { useFormContext } from "react-hook-form";
import { itemsPathOf } from "@/authoring/exercises/itemPaths";
import { type OpenedTemplate, openTemplate } from "@/authoring/templates/openTemplate";
import { isDocxFile } from "@/authoring/templates/templateFile";
import { messageOf } from "@/data/errors/errorMessages";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";
import type { ExerciseKind } from "@/exercise/model/templates";
import { announce } from "@/frame/announcer/announce";
import { exerciseTemplateImport } from "./exerciseTemplateImport";

function openedMessage(opened: OpenedTemplate): string {
  if (opened.how === "downloaded") return "Exercise template downloaded. Open it in Word to edit.";
  return opened.earlierCopyKept
    ? `Exercise template opened in Word as ${opened.fileName}. Your earlier template file was kept.`
    : "Exercise template opened in Word";
}

function importSummary(items: ExerciseEditorItem[]): string {
  const count = (kind: ExerciseKind) => items.filter((item) => item.kind === kind).length;
  const dynamic = count("dynamicAnswer") > 0 ? `, ${count("dynamicAnswer")} dynamic answer` : "";
  return `Imported ${items.length} exercise(s) (${count("conceptual")} conceptual, ${count("actionBased")} action-based${dynamic}) from template.`;
}

export function useExerciseTemplateImport(chapterIndex: number) {
  const { getValues, setValue, clearErrors } = useFormContext<ChaptersForm>();
  const [isBusy, setBusy] = useState(false);
  const [error, setError] = useState<string>();

  function fail(message: string) {
    setError(message);
    announce(`Error: ${message}`);
  }

  /** Announces what the task answers, or why it failed. */
  async function run(logTag: string, fallback: string, task: () => Promise<string>) {
    setBusy(true);
    setError(undefined);
    try {
      announce(await task());
    } catch (failure) {
      console.error(logTag, failure);
      fail(messageOf(failure, fallback));
    }
    setBusy(false);
  }

  const openExerciseTemplate = () =>
    run("[Exercise Template]", "Failed to open exercise template.", async () => {
      const missingAdvice = "Generate the exercise template and rebuild.";
      return openedMessage(await openTemplate({ subject: "exercise", missingAdvice }));
    });

  async function replaceQuestions(file: File) {
    const chapterId = getValues(`chapters.${chapterIndex}.id`);
    const { items } = await exerciseTemplateImport(file, { chapterId });
    // The editor can be left, and chapters be removed, while the file is being read.
    const position = getValues("chapters").findIndex(({ id }) => id === chapterId);
    if (position < 0) throw new Error("The chapter was removed before the import finished.");
    clearErrors(itemsPathOf(position));
    setValue(itemsPathOf(position), items);
    return importSummary(items);
  }

  function handleTemplateUpload(file: File) {
    if (!isDocxFile(file)) return fail("Please upload a .docx file.");
    const fallback = "Failed to parse template. Please check and try again.";
    void run("[Exercise Template Import]", fallback, () => replaceQuestions(file));
  }

  return { isBusy, error, openExerciseTemplate, handleTemplateUpload };
}
