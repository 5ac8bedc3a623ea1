import { expect, it } from "vitest";
import {
  type WorkbookItem,
  workbookContinuationOptions,
  workbookFieldsForMode,
  workbookFieldsOnSave,
  workbookModeOf,
} from "./workbookSharing";

const link = { workspaceGroupId: "ws", workspaceRootExerciseId: "a" };
const action = (id: string, more: Partial<WorkbookItem>) => ({ id, kind: "actionBased", ...more });
const starter = action("a", { ...link, question: "x".repeat(61) });
const halfLinked = action("b", { workspaceGroupId: "ws" });
const third = action("d", link);
const chapter = [starter, halfLinked, action("c", link), third];

it("reads how each question takes part in a shared workbook", () => {
  expect(chapter.map((item, index) => workbookModeOf(item, chapter, index))).toEqual([
    { mode: "startsShared", rootQuestionNumber: 1 },
    { mode: "standalone" },
    { mode: "continuesShared", continueFromExerciseId: "a", rootQuestionNumber: 1 },
    { mode: "continuesShared", continueFromExerciseId: "c", rootQuestionNumber: 1 },
  ]);
  expect(workbookContinuationOptions(chapter, 3).map(({ label }) => label)).toEqual([
    `Question 1 — ${"x".repeat(57)}…`,
    "Question 3",
  ]);
});

it("names a new workbook, and keeps a link only while there is a question to continue", () => {
  const choice = { chapterId: "Ch 1/A", exerciseId: "Q-7 answer.long-name", chapterItems: [] };
  expect(workbookFieldsForMode({ mode: "startsShared", ...choice }).workspaceGroupId).toBe(
    "ws-Ch1A-Q7answerlong",
  );
  expect(workbookFieldsOnSave(third, chapter, "ch")).toEqual(link);
  expect(workbookFieldsOnSave(third, [halfLinked, third], "ch")).toEqual({});
  expect(workbookFieldsOnSave(third, [], "ch")).toEqual(link);
});
