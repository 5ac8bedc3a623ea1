import { countOf } from "@/authoring/plural";
import { correctOptionLetters, OPTION_LETTERS } from "@/exercise/editor/answerSummary";
import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";

export function withoutBlankOptions(item: ExerciseEditorItem): ExerciseEditorItem {
  return item.kind === "conceptual"
    ? { ...item, options: item.options?.filter(({ text }) => text?.trim()) }
    : item;
}

export function marksLabel(score: string): string | undefined {
  const marks = Number.parseFloat(score);
  return Number.isFinite(marks) && marks > 0 ? countOf(marks, "mark") : undefined;
}

/** The option lines and the answer of a question, both lettered from the options that are shown. */
export function optionsAndAnswer(item: ExerciseEditorItem) {
  const shown = withoutBlankOptions(item);
  const options =
    shown.kind === "conceptual" && shown.type.startsWith("mcq_") ? (shown.options ?? []) : [];
  return {
    options: options.map(({ text }, index) => `${OPTION_LETTERS[index] ?? index + 1}. ${text}`),
    answer: correctOptionLetters(shown),
  };
}
