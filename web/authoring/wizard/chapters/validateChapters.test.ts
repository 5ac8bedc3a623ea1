import { expect, it } from "vitest";
import { blankActionItem } from "@/exercise/editor/blankItems";
import type { EditorPreStep } from "@/exercise/editor/editorItem";
import { blankChapter } from "./chapterValues";
import { blockingQuestionProblem } from "./validateChapters";

function problemWith(systemPreSteps: EditorPreStep[]) {
  const item = { ...blankActionItem(), question: "Without a score", systemPreSteps };
  return blockingQuestionProblem([{ ...blankChapter(""), exercises: { items: [item] } }])?.message;
}

it("lets an incomplete question through, but not one whose file is still uploading", () => {
  expect(problemWith([])).toBeUndefined();
  expect(problemWith([{ upload: { status: "uploading" } }])).toBe(
    "Chapter 1, question 1: The file has not finished uploading",
  );
});
