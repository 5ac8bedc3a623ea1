import { describe, expect, it } from "vitest";
import { isNonValidated } from "@/exercise/model/nonValidated";
import { exerciseNotes } from "@/exercise/model/notes";
import { optionsOf } from "@/exercise/model/options";
import { normaliseSubQuestion } from "@/exercise/model/subQuestion";
import { testExercise } from "@/exercise/model/testExercises";
import { hasAnswer, isAnswerCorrect } from "./answerChecking";
import { formatAnswerForDisplay, formatCorrectAnswer, templateDisplayName } from "./answerDisplay";
import { stepKeystrokeRows } from "./stepRows";

const options = [
  { id: "a", text: "Apple" },
  { id: "b", label: "Banana" },
  { id: "c", text: "Cherry" },
];
const single = testExercise("mcq-single", { options, correct: "b" });
const multiple = testExercise("mcq-multiple", { options, correct: ["c", "a"] });
const trueFalse = testExercise("true-false", { correct: true });
const text = testExercise("text-answer", { correct: " Paris " });
const dynamic = testExercise("dynamic-answer");
const followUp = testExercise(
  "system-action",
  { correct: "ignored" },
  { subQuestion: { type: "text-answer", question: "Which cell?", correctAnswer: " B2 " } },
);

describe("marking", () => {
  it.each([
    ["the right option", single, "b", true],
    ["an option id with a blank", single, "b ", false],
    ["a stored boolean", trueFalse, "true", true],
    ["a choice in another order, with repeats", multiple, ["a", "c", "a"], true],
    ["part of a choice", multiple, ["a"], false],
    [
      "a single id as the whole choice",
      testExercise("mcq-multiple", { correct: "a" }),
      ["a"],
      true,
    ],
    ["nothing against nothing", testExercise("mcq-multiple", { correct: [] }), [], false],
    ["text in another case", text, "paris", true],
    ["text with a full stop", text, "Paris.", false],
    ["text without an expected one", testExercise("text-answer"), undefined, false],
    ["a sub-question", followUp, "b2", true],
    ["an action", testExercise("system-action", { correct: "x" }), "x", false],
  ])("%s", (_, exercise, answer, isCorrect) => {
    expect(isAnswerCorrect(exercise, answer)).toBe(isCorrect);
  });

  it("takes 0 and false for answers, but not blanks or an empty choice", () => {
    expect([0, false, "  ", [], null].map(hasAnswer)).toEqual([true, true, false, false, false]);
  });
});

describe("display", () => {
  it.each([
    [single, "b", "Banana"],
    [single, null, "Not answered"],
    [multiple, ["x9", "c", "a"], "Apple, Cherry, x9"],
    [multiple, [], "Not answered"],
    [dynamic, { row: 2, column: 3 }, "Row 2, Column 3"],
    [dynamic, false, "False"],
    [dynamic, "", "Not answered"],
  ])("shows answer %#", (exercise, answer, shown) => {
    expect(formatAnswerForDisplay(exercise, answer)).toBe(shown);
  });

  it("names plain-text options by the same positions that the widget offers", () => {
    const exercise = testExercise("mcq-single", { options: ["A", " ", "B"], correct: "1" });
    expect(optionsOf(exercise).map(({ id }) => id)).toEqual(["0", "1"]);
    expect(formatCorrectAnswer(exercise, "1")).toBe("B");
    expect(formatCorrectAnswer(trueFalse, "TRUE")).toBe("True");
  });

  it("sets the recorded keys beside their steps", () => {
    const exercise = testExercise("system-action", {
      steps: [
        { type: "press_key", key: "Ctrl+C" },
        { type: "typing", text: "hi" },
      ],
    });
    expect(stepKeystrokeRows(exercise, [{ stepIdx: 0, keys: [["Ctrl", "C"], ["Tab"]] }])).toEqual([
      { instruction: "Press Ctrl+C", keystroke: "Ctrl + C, Tab", matched: true },
      { instruction: "Type hi", keystroke: "—", matched: false },
    ]);
  });

  it("takes the first explanation that is not blank", () => {
    const exercise = testExercise("true-false", { notes: "last" }, { notes: " " });
    expect(exerciseNotes({ ...exercise, notes: " second " })).toBe("second");
    expect(exerciseNotes(testExercise("st-dropdown", { notes: "unused" }))).toBeUndefined();
  });
});

describe("sub-questions", () => {
  it("drops invalid ones and fills in blank option ids", () => {
    const invalid = [{ type: "mcq-multiple", question: "Q" }, { type: "true-false" }, [], null];
    expect(invalid.map(normaliseSubQuestion).filter(Boolean)).toEqual([]);
    expect(
      normaliseSubQuestion({ type: "mcq-single", question: " Q ", options: [{ id: " " }] }),
    ).toEqual({
      type: "mcq-single",
      question: "Q",
      correctAnswer: "",
      options: [{ id: "option-0", text: "" }],
    });
    expect(templateDisplayName(followUp)).toBe("Text Answer");
  });
});

it("leaves only skipped validation and always-pass probes unmarked", () => {
  const answerSource = { kind: "probe", probeType: "ALWAYS_PASS" } as const;
  const exercises = [
    testExercise("system-action", {}, { skipValidation: true }),
    testExercise("dynamic-answer", { answerSource }),
    testExercise("system-action", { answerSource }),
  ];
  expect(exercises.map(isNonValidated)).toEqual([true, true, false]);
});
