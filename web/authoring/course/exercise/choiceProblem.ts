import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";

/** What is wrong with a multiple choice's options as a whole, if anything. */
export function choiceProblem(item: ExerciseEditorItem): string | undefined {
  if (item.kind !== "conceptual" || item.type !== "mcq_multiple") return undefined;
  const options = (item.options ?? []).filter(({ text }) => text?.trim());
  if (options.length < 2) return "MCQ Multiple requires at least 2 options.";
  if (options.some(({ isCorrect }) => isCorrect)) return undefined;
  return "MCQ Multiple requires at least 1 option marked as correct.";
}
