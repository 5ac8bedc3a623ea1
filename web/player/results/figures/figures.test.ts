import { expect, it } from "vitest";
import type { ExerciseStatus } from "@/data/records/answer";
import { testExercise } from "@/exercise/model/testExercises";
import { freshStatus } from "@/state/session/exerciseStatus";
import { formatDurationCompact } from "./formatDurationCompact";
import { computeResultStatistics } from "./resultStatistics";
import { answerVerdict, isAnsweredNonValidated, needsReview } from "./reviewItems";

function item(status: Partial<ExerciseStatus>, skipValidation = false) {
  const exercise = testExercise("text-answer", { correct: "yes" }, { skipValidation });
  return { exercise, status: { ...freshStatus(exercise), ...status } };
}

const items = {
  correct: item({ isCompleted: true, isCorrect: true, userAnswer: "yes" }),
  wrong: item({ isCompleted: true, userAnswer: "no" }),
  leftAfterAMiss: item({ attempts: 1, userAnswer: "no" }),
  skipped: item({ isCompleted: true, isSkipped: true }),
  unchecked: item({ isCompleted: true, userAnswer: "any" }, true),
  uncheckedAndUnseen: item({}, true),
};

it("counts each question once, and gives no marks for unchecked ones", () => {
  expect(computeResultStatistics(Object.values(items))).toEqual({
    totalQuestions: 6,
    completedCount: 4,
    skippedCount: 1,
    unansweredCount: 2,
    notAnsweredCount: 3,
    nonValidatedCount: 2,
    correctCount: 1,
    wrongCount: 1,
    totalMarks: 8,
    earnedMarks: 2,
  });
});

it.each([
  ["correct", "neither", "ok"],
  ["wrong", "review", "wrong"],
  ["leftAfterAMiss", "review", "wrong"],
  ["skipped", "review", "missing"],
  ["unchecked", "unchecked", "ok"],
  ["uncheckedAndUnseen", "review", "missing"],
] as const)("lists a %s question under %s, as %s", (name, list, verdict) => {
  expect(needsReview(items[name])).toBe(list === "review");
  expect(isAnsweredNonValidated(items[name])).toBe(list === "unchecked");
  expect(answerVerdict(items[name])).toBe(verdict);
});

it.each([
  [3_661_000, "1 hr 1 min"],
  [3_601_000, "1 hr"],
  [61_000, "1 min 1 sec"],
  [59_999, "59 sec"],
  [999, "none"],
  [-5, "none"],
  [Number.NaN, "none"],
])("says %d ms as %s", (milliseconds, text) => {
  const words = { hr: "hr", min: "min", sec: "sec", zeroMinutes: "none" };
  expect(formatDurationCompact(milliseconds, words)).toBe(text);
});
