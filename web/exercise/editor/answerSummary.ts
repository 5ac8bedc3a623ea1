import type { ConceptualItem, ExerciseEditorItem } from "./editorItem";

export const OPTION_LETTERS = "abcdefghijklmnopqrstuvwxyz";

function summaryOf({ type, options = [], correctAnswer, answer }: ConceptualItem) {
  const letters = options
    .flatMap(({ isCorrect }, position) => (isCorrect ? [OPTION_LETTERS.charAt(position)] : []))
    .map((letter) => letter.toUpperCase());
  switch (type) {
    case "mcq_single":
      return letters[0] ?? correctAnswer?.trim();
    case "mcq_multiple":
      return letters.filter(Boolean).join(", ");
    case "true_false": {
      const text = (correctAnswer ?? answer ?? "").trim();
      return text.charAt(0).toUpperCase() + text.slice(1).toLowerCase();
    }
    default:
      return answer?.trim() || correctAnswer?.trim();
  }
}

/** The correct answer as the authoring lists show it; only conceptual items have one. */
export function correctOptionLetters(item: ExerciseEditorItem): string | undefined {
  return (item.kind === "conceptual" && summaryOf(item)) || undefined;
}
