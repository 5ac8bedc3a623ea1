import type { ExerciseOption, SubQuestion } from "@/data/records/exercise";

export const followUpQuestionTypes = [
  { value: "mcq-single", label: "Multiple choice" },
  { value: "true-false", label: "True / False" },
  { value: "text-answer", label: "Short answer" },
] as const;

const optionIdAt = (position: number) => `option-${position}`;

export const blankFollowUpOptions = () => [0, 1].map((at) => ({ id: optionIdAt(at), text: "" }));

export const blankFollowUp = (): SubQuestion => ({
  type: "mcq-single",
  question: "",
  correctAnswer: "",
  options: blankFollowUpOptions(),
});

export function withType(followUp: SubQuestion, type: SubQuestion["type"]): SubQuestion {
  const options = type === "mcq-single" ? blankFollowUpOptions() : followUp.options;
  return { ...followUp, type, correctAnswer: "", options };
}

/** Numbers the ids by position. The mark stays with its option, and goes when that has gone. */
export function withOptions(followUp: SubQuestion, options: ExerciseOption[]): SubQuestion {
  const marked = options.findIndex(({ id }) => id && id === followUp.correctAnswer);
  return {
    ...followUp,
    options: options.map((option, position) => ({ ...option, id: optionIdAt(position) })),
    correctAnswer: marked < 0 ? "" : optionIdAt(marked),
  };
}
