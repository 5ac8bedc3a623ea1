import { expect, test } from "vitest";
import { fileEntry } from "@/authoring/exercises/action/files/exerciseFiles";
import { blankFollowUp } from "@/authoring/exercises/action/follow-up/followUp";
import { blankActionItem, blankConceptualItem } from "@/exercise/editor/blankItems";
import type { ActionItem, ConceptualItem, ExerciseEditorItem } from "@/exercise/editor/editorItem";
import { validateExerciseItems } from "./validateExerciseItems";

const FILLED = { question: "Q", score: "1" };
const conceptual = (own: Partial<ConceptualItem>) => ({
  ...blankConceptualItem(),
  ...FILLED,
  ...own,
});
const action = (own: Partial<ActionItem>) => ({ ...blankActionItem(), ...FILLED, ...own });

test.each<[ExerciseEditorItem, string[]]>([
  [
    conceptual({ question: " ", score: "", options: [] }),
    ["question", "score", "options.0.text", "correctAnswer"],
  ],
  [conceptual({ type: "true_false", correctAnswer: "an-option-id" }), ["correctAnswer"]],
  [conceptual({ type: "short_answer", score: "five" }), ["score", "answer"]],
  [
    action({
      steps: [
        "save_file",
        { type: "typing", text: " " },
        { type: "instruction", instruction: "Stored the older way" },
        { type: "press_key", key: " " },
        { type: "typing", text: "" },
      ],
    }),
    ["steps.3.key", "steps.4.text"],
  ],
  [
    action({
      systemPreSteps: [
        fileEntry("downloadTargetFile"),
        fileEntry("useExistingFile", "docs/Sales.xlsx"),
        { ...fileEntry("downloadReferenceFile"), upload: { status: "uploading" } },
      ],
    }),
    ["systemPreSteps.1", "systemPreSteps.2"],
  ],
  [
    action({ subQuestion: { ...blankFollowUp(), correctAnswer: "option-0" } }),
    ["subQuestion.question", "subQuestion.correctAnswer"],
  ],
])("the fields to fix in question %#", (item, fields) => {
  expect(validateExerciseItems(2, [action({}), item]).map(({ path }) => path)).toEqual(
    fields.map((field) => `chapters.2.exercises.items.1.${field}`),
  );
});
