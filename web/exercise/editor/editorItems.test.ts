import { describe, expect, it } from "vitest";
import type { ExerciseData } from "@/data/records/exercise";
import { correctOptionLetters } from "./answerSummary";
import { blankActionItem, blankConceptualItem } from "./blankItems";
import type { ActionItem, ConceptualItem } from "./editorItem";
import { changeExerciseType } from "./exerciseType";
import { actionPayload, buildChapterExercisesPayload, conceptualPayload } from "./payloads";
import { editorItemOf } from "./toEditorItem";

const conceptual = (fields: Partial<ConceptualItem>) => ({ ...blankConceptualItem(), ...fields });
const action = (fields: Partial<ActionItem>) => ({ ...blankActionItem(), ...fields });
const marked = (...flags: boolean[]) =>
  flags.map((isCorrect, index) => ({ id: `o${index}`, text: `Option ${index}`, isCorrect }));

describe("reading a stored exercise", () => {
  const options = ["a", "b", "c"].map((id) => ({ id, label: id }));
  const flags = (...values: boolean[]) => values.map((isCorrect) => ({ isCorrect }));

  it.each<[ExerciseData, object]>([
    [
      { template: "mcq-multiple", templateData: { options, correct: ["b", "c"] } },
      { type: "mcq_multiple", options: flags(false, true, true), correctAnswer: undefined },
    ],
    [
      { template: "mcq-single", templateData: { options, correct: "b" }, score: 2 },
      { type: "mcq_single", options: flags(false, true, false), correctAnswer: "b", score: "2" },
    ],
    [{ template: "mcq-single", templateData: { type: "mcq_multiple" } }, { type: "mcq_multiple" }],
    [
      { template: "true-false", templateData: { correct: false } },
      { type: "true_false", correctAnswer: "false", score: "0" },
    ],
    [
      { template: "text-answer", templateData: { correct: "Paris" } },
      { type: "short_answer", answer: "Paris", options: undefined },
    ],
    [
      {
        template: "mcq-single",
        templateData: { steps: ["save"] },
        custom: { isActionBased: true },
      },
      { kind: "actionBased", steps: ["save"], subQuestion: null, subQuestionEnabled: false },
    ],
    [
      { template: "dynamic-answer", templateData: {} },
      { kind: "dynamicAnswer", probeType: "DESKTOP_ITEM_COUNT" },
    ],
  ])("%j", (data, expected) => {
    expect(editorItemOf({ id: "e", question: "Q", data })).toMatchObject(expected);
  });
});

describe("payloads", () => {
  it("sends the marked option and the typed answer as the correct answer", () => {
    const choice = conceptual({ options: marked(false, true), correctAnswer: "o0" });
    expect(conceptualPayload(choice).correctAnswer).toBe("o1");
    const typed = conceptual({ type: "short_answer", answer: " Paris ", correctAnswer: "true" });
    expect(conceptualPayload(typed).correctAnswer).toBe("Paris");
  });

  it("numbers a chapter's questions without the blank and the dynamic ones", () => {
    const first = conceptual({ id: "first", question: "One" });
    const dynamic = changeExerciseType(conceptual({ question: "Two" }), "dynamic_desktop_count");
    const last = action({ id: "last", question: "Three" });
    expect(buildChapterExercisesPayload([first, conceptual({}), dynamic, last], "c")).toMatchObject(
      {
        conceptual: [{ id: "first", orderIndex: 0 }],
        actionBased: [{ id: "last", orderIndex: 1 }],
        exerciseOrder: [
          { id: "first", exerciseType: "conceptual" },
          { id: "last", exerciseType: "actionBased" },
        ],
      },
    );
  });

  it("collects steps that were written under a position", () => {
    const misplaced = { ...action({}), 0: { steps: ["open", "save"] } };
    const payload = actionPayload(misplaced, [], "c");
    expect(payload.steps).toEqual(["open", "save"]);
    expect(payload).not.toHaveProperty("0");
  });

  it("lets a real follow-up question rule out skipping the validation", () => {
    const options = [
      { id: "", text: " " },
      { id: "", text: " Yes " },
    ];
    const withFollowUp = (question: string) => {
      const subQuestion = { type: "mcq-single" as const, question, correctAnswer: "x", options };
      return actionPayload(action({ skipValidation: true, subQuestion }), [], "c");
    };
    expect(withFollowUp(" ").skipValidation).toBe(true);
    expect(withFollowUp(" ")).not.toHaveProperty("subQuestion");
    expect(withFollowUp(" Why? ")).toMatchObject({
      skipValidation: false,
      subQuestion: { question: "Why?", options: [{ id: "option-0", text: "Yes" }] },
    });
  });

  it("drops a workbook link whose starter is gone, but only when the chapter is known", () => {
    const item = action({ workspaceGroupId: "ws", workspaceRootExerciseId: "gone" });
    expect(actionPayload(item, [item], "c").workspaceGroupId).toBeUndefined();
    expect(actionPayload(item, [], "c").workspaceGroupId).toBe("ws");
  });
});

it("keeps options between conceptual types, and only the texts between kinds", () => {
  const item = conceptual({ question: "Q", score: "2", options: marked(true, false) });
  expect(changeExerciseType(item, "mcq_multiple")).toEqual({ ...item, type: "mcq_multiple" });
  expect(changeExerciseType(changeExerciseType(item, "action_based"), "true_false")).toEqual({
    ...blankConceptualItem(item.id, "true_false"),
    question: "Q",
    score: "2",
  });
});

it.each<[Partial<ConceptualItem>, string | undefined]>([
  [{ options: marked(false, true, true) }, "B"],
  [{ options: marked(false, false) }, undefined],
  [{ type: "mcq_multiple", options: marked(true, ...Array(24).fill(false), true, true) }, "A, Z"],
  [{ type: "true_false", correctAnswer: "FALSE" }, "False"],
  [{ type: "short_answer", answer: " ", correctAnswer: "Paris" }, "Paris"],
])("sums up an answer (%#)", (fields, summary) => {
  expect(correctOptionLetters(conceptual(fields))).toBe(summary);
});
