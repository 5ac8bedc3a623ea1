import type { UseFormReturn } from "react-hook-form";
import type { ItemPath } from "@/authoring/exercises/itemPaths";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";
import { changeExerciseType, type ExerciseTypeValue } from "@/exercise/editor/exerciseType";

/** A single choice keeps only the mark that saving would take, so that it shows what is stored. */
function fitToType(item: ExerciseEditorItem): ExerciseEditorItem {
  if (item.kind !== "conceptual") return item;
  if (item.type === "short_answer") return { ...item, answer: item.answer ?? "" };
  if (item.type !== "mcq_single" || !item.options) return item;
  const marked = item.options.findIndex((option) => option.isCorrect);
  const options = item.options.map((option, index) => ({ ...option, isCorrect: index === marked }));
  return { ...item, options };
}

export function applyExerciseType(
  form: UseFormReturn<ChaptersForm>,
  path: ItemPath,
  type: ExerciseTypeValue,
) {
  form.clearErrors(path);
  form.setValue(path, fitToType(changeExerciseType(form.getValues(path), type)));
}
