import { get, type Path, type UseFormReturn } from "react-hook-form";
import { itemsPathOf } from "@/authoring/exercises/itemPaths";
import { countOf } from "@/authoring/plural";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { announce } from "@/frame/announcer/announce";
import { focusExerciseItemField } from "./focusExerciseItemField";
import { type ExerciseItemError, validateExerciseItems } from "./validateExerciseItems";

type Form = UseFormReturn<ChaptersForm>;

/** Whether the chapter's questions can be saved; otherwise leads the creator to the first error. */
export function checkExerciseItems(
  form: Form,
  chapterIndex: number,
  counts: (error: ExerciseItemError) => boolean = () => true,
): boolean {
  const itemsPath = itemsPathOf(chapterIndex);
  form.clearErrors(itemsPath);
  const errors = validateExerciseItems(chapterIndex, form.getValues(itemsPath)).filter(counts);
  const [first] = errors;
  if (!first) return true;
  for (const { path, message } of errors) {
    form.setError(path as Path<ChaptersForm>, { type: "required", message });
  }
  announce(`Please fix ${countOf(errors.length, "required field")}. ${first.message}`);
  void focusExerciseItemField(first, chapterIndex);
  return false;
}

/** For the exercise page, which judges a multiple choice's options as a whole in its own words. */
export function checkSingleExercise(form: Form): boolean {
  const [item] = form.getValues(itemsPathOf(0));
  if (item?.kind !== "conceptual" || item.type !== "mcq_multiple") {
    return checkExerciseItems(form, 0);
  }
  const isAboutAllOptions = ({ path }: ExerciseItemError) =>
    path.endsWith(".correctAnswer") || (path.endsWith(".text") && get(form.getValues(), path));
  return checkExerciseItems(form, 0, (error) => !isAboutAllOptions(error));
}
