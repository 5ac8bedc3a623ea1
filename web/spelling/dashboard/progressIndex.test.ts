import { expect, test } from "vitest";
import type { ProgressAction } from "@/data/records/progress";
import { chapterProgressPercent, indexProgress, moduleStatusOf } from "./progressIndex";

const topic = { id: "topic", title: "", submoduleIds: ["level", "without a record"] };
const tree = new Map([["level", { id: "level", title: "", chapterIds: ["one", "two"] }]]);

/** Each action is "mode type id", and optionally its course. */
function indexOf(lines: string[]) {
  const actions = lines.map((line) => {
    const [mode, type, id, courseId = "spelling"] = line.split(" ");
    return { mode, type, id, courseId } as ProgressAction;
  });
  return indexProgress(actions, "spelling");
}

test.each([
  [["test CHAPTER_COMPLETE one other"], "notAttempted"],
  [["learn CHAPTER_START one"], "incomplete"],
  [["test CHAPTER_COMPLETE one", "learn CHAPTER_COMPLETE two"], "incomplete"],
  [["test CHAPTER_COMPLETE one", "test CHAPTER_COMPLETE two"], "completed"],
])("a topic after %j is %s", (actions, status) => {
  expect(moduleStatusOf(indexOf(actions), topic, tree)).toBe(status);
});

test("a chapter's progress is that of the mode", () => {
  const index = indexOf(["learn EXERCISE_COMPLETE a", "test CHAPTER_COMPLETE one"]);
  const chapter = { id: "one", exerciseIds: ["a", "b", "c"] };
  expect(chapterProgressPercent(index, chapter, "learn")).toBe(33);
  expect(chapterProgressPercent(index, chapter, "test")).toBe(100);
});
