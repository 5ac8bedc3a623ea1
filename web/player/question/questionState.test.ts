import { expect, it } from "vitest";
import { createActor } from "xstate";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { LearningMode } from "@/data/records/learningMode";
import { testExercise } from "@/exercise/model/testExercises";
import { outcomeMessage } from "@/player/actions/outcomeMessage";
import { ExerciseSessionMachine } from "@/state/session/exerciseSessionMachine";
import { canSubmitAnswer, questionOf } from "./questionState";

function questionAfter(
  exercise: ExerciseRecord,
  verdicts: boolean[],
  mode: LearningMode = "learn",
) {
  const session = createActor(ExerciseSessionMachine).start();
  session.send({ type: "START_SESSION", mode, exercises: [exercise] });
  for (const isCorrect of verdicts) {
    session.send({ type: "SUBMIT_ANSWER", exerciseId: exercise.id, answer: "x", isCorrect });
  }
  return questionOf(exercise, session.getSnapshot().context);
}

const action = testExercise("system-action");
const unchecked = testExercise("system-action", {}, { skipValidation: true });
const uncheckedWithFile = { ...unchecked, systemPreSteps: [{ referenceMediaKey: "a/b.txt" }] };
const followUp = testExercise(
  "system-action",
  {},
  { subQuestion: { type: "text-answer", question: "Which?", correctAnswer: "x" } },
);

it.each([
  ["an action that was not started", action, [], false, null, false],
  ["a started action", action, [false], true, null, true],
  ["a finished action", action, [true], true, null, false],
  ["an unchecked action with nothing to start", unchecked, [], false, null, true],
  ["an unchecked action whose file is unopened", uncheckedWithFile, [], false, null, false],
  ["an unanswered sub-question", followUp, [], true, " ", false],
  ["an answered sub-question", followUp, [], true, "x", true],
])("Submit for %s", (_, exercise, verdicts, systemActionStarted, userAnswer, isOffered) => {
  const question = questionAfter(exercise, verdicts);
  expect(canSubmitAnswer(question, { userAnswer, systemActionStarted })).toBe(isOffered);
});

it("gives nothing away in a test", () => {
  expect(questionAfter(testExercise("true-false"), [true], "test")).toMatchObject({
    showAnswer: false,
    outcome: undefined,
    isAnswerable: false,
  });
});

it.each([
  ["dynamic-answer", 0, "Incorrect. 2 attempts remaining."],
  ["dynamic-answer", 1, "Incorrect. 1 attempt remaining."],
  ["dynamic-answer", 2, "No attempts remaining. The answer is 0."],
  ["st-dropdown", 2, "No attempts remaining."],
  ["true-false", 0, undefined],
])("a wrong %s after %i earlier ones", (template, earlier, spoken) => {
  const question = questionAfter(testExercise(template), Array(earlier).fill(false));
  expect(outcomeMessage(question, { answer: "x", isCorrect: false, expectedAnswer: 0 })).toBe(
    spoken,
  );
});

it.each([
  [["Recycle Bin", "Notes"], "Correct. The answer is Recycle Bin, Notes."],
  [{ row: 2, column: 3 }, "Correct. The answer is Row 2, Column 3."],
  ["", "Correct."],
])("names the desktop's reading %j as it is shown", (expectedAnswer, spoken) => {
  const question = questionAfter(testExercise("dynamic-answer"), []);
  expect(outcomeMessage(question, { answer: "x", isCorrect: true, expectedAnswer })).toBe(spoken);
});
