import type { ExerciseRecord } from "@/data/records/exercise";
import { effectiveExercise } from "./subQuestion";
import { isGeneralTemplate } from "./templates";

function textOrFallback(text: string | null | undefined, fallback: string): string {
  return text?.trim() || fallback;
}

/** The explanation that is shown once the exercise has been answered. */
export function exerciseNotes(exercise: ExerciseRecord): string | undefined {
  const { data, notes } = effectiveExercise(exercise);
  if (!isGeneralTemplate(data.template)) return undefined;
  return [data.custom?.notes, notes, data.templateData?.notes]
    .find((text) => typeof text === "string" && text.trim())
    ?.trim();
}

interface AlwaysPassContext {
  isLastExercise: boolean;
  notes: string | undefined;
  messages: { viewResults: string; continue: string };
}

/** What the learner reads in place of a verdict after an answer that is never checked. */
export function alwaysPassMessage({ isLastExercise, notes, messages }: AlwaysPassContext): string {
  return textOrFallback(notes, isLastExercise ? messages.viewResults : messages.continue);
}
