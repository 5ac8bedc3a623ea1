import type { SubQuestion } from "@/data/records/exercise";
import type { ExerciseFields } from "./exerciseFields";

const TYPES = ["mcq_single", "true_false", "short_answer"] as const;

type FollowUpType = (typeof TYPES)[number];

function typeOf(fields: ExerciseFields): FollowUpType {
  const written = (fields.read("FOLLOWUP_TYPE") || "mcq_single").toLowerCase().replaceAll("-", "_");
  if (written === "text_answer") return "short_answer";
  return (
    TYPES.find((type) => type === written) ??
    fields.fail(`Invalid FOLLOWUP_TYPE. Allowed: ${TYPES.join(", ")}.`)
  );
}

function refuseOtherAnswers(fields: ExerciseFields, type: FollowUpType) {
  const filled = (name: string) => (fields.read(name) ? [name] : []);
  const answerFields = {
    mcq_single: [...fields.optionNames("FOLLOWUP_OPTION"), ...filled("FOLLOWUP_CORRECT_OPTION")],
    true_false: filled("FOLLOWUP_CORRECT_ANSWER"),
    short_answer: filled("FOLLOWUP_ANSWER"),
  };
  const [stray] = TYPES.filter((other) => other !== type).flatMap((other) => answerFields[other]);
  if (stray) {
    fields.fail(
      `${stray} does not apply to FOLLOWUP_TYPE ${type}. Remove it or change FOLLOWUP_TYPE.`,
    );
  }
}

function answerOf(fields: ExerciseFields, type: FollowUpType): Omit<SubQuestion, "question"> {
  if (type === "true_false") {
    return { type: "true-false", correctAnswer: fields.trueOrFalse("FOLLOWUP_CORRECT_ANSWER") };
  }
  if (type === "short_answer") {
    return { type: "text-answer", correctAnswer: fields.required("FOLLOWUP_ANSWER") };
  }
  const texts = fields.options("FOLLOWUP_OPTION");
  const correct = fields.optionNumber(
    "FOLLOWUP_CORRECT_OPTION",
    texts.length,
    "a mcq_single follow-up",
  );
  return {
    type: "mcq-single",
    options: texts.map((text, position) => ({ id: `option-${position}`, text })),
    correctAnswer: `option-${correct - 1}`,
  };
}

export function followUpOf(fields: ExerciseFields): SubQuestion | null {
  const question = fields.read("FOLLOWUP_QUESTION");
  if (!question) {
    const stray = fields.namesFrom("FOLLOWUP_").find((name) => name !== "FOLLOWUP_QUESTION");
    return stray ? fields.fail(`FOLLOWUP_QUESTION is required when ${stray} is filled.`) : null;
  }
  const type = typeOf(fields);
  refuseOtherAnswers(fields, type);
  return { ...answerOf(fields, type), question };
}
