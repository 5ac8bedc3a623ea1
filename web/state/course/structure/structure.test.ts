import { expect, test } from "vitest";
import type { ProgressAction } from "@/data/records/progress";
import { chapterNumber, chapterOrder, modulePathToChapter } from "./chapterOrder";
import { chapterSummaries, toSummaryLines } from "./chapterTexts";
import { courseProgressSummary } from "./courseProgress";
import { formatDuration } from "./duration";

test.each([
  ["59.9", "59 minutes"],
  [60, "1 hour"],
  ["61 Minutes", "1 hour 1 minute"],
  ["120 mins", "2 hours"],
  [" 1.5 hours ", "1.5 hours"],
  ["  ", undefined],
])("the duration %j reads %j", (value, label) => {
  expect(formatDuration(value)).toBe(label);
});

test("chapters run depth first and are numbered within their own module", () => {
  const modules = [
    { id: "one", chapters: [{ id: "a" }] },
    { id: "two", subModules: [{ id: "sub", chapters: [{ id: "b" }, { id: "c" }] }] },
  ];
  expect(chapterOrder(modules)).toEqual(["a", "b", "c"]);
  expect(["b", "c", "gone"].map((id) => chapterNumber(modules, id))).toEqual([1, 2, null]);
  expect(modulePathToChapter(modules, "c")).toEqual(["two", "sub"]);
});

test.each([
  { done: 2, total: 3, mode: "test", percentage: 67, isOngoing: true },
  { done: 199, total: 200, mode: "test", percentage: 99, isOngoing: true },
  { done: 3, total: 3, mode: "test", percentage: 100, isOngoing: false },
  { done: 3, total: 3, mode: "learn", percentage: 0, isOngoing: true },
] as const)(
  "$done of $total in $mode mode is $percentage%",
  ({ done, total, mode, ...expected }) => {
    const chapters = Array.from({ length: total }, (_, index) => ({ id: `chapter-${index}` }));
    const actions = chapters.slice(0, done).map(
      ({ id }): ProgressAction => ({
        id,
        type: "CHAPTER_COMPLETE",
        courseId: "mine",
        userId: 1,
        mode,
        timestamp: new Date(),
      }),
    );
    const ids = ["mine", "untouched"];
    const structures = new Map(ids.map((id) => [id, [{ id: "module", chapters }]]));
    const summary = courseProgressSummary(
      ids.map((id) => ({ id })),
      actions,
      ["mine"],
      structures,
    );
    expect([...summary]).toMatchObject([["mine", expected]]);
  },
);

test("summaries keep their numbering, and their lines lose only list markers", () => {
  expect(chapterSummaries([" ", { description: "Second" }])).toEqual([
    { title: "Summary 2", description: "Second" },
  ]);
  expect(toSummaryLines(["• One\\n2) Two\r\n\n2.5 litres"])).toEqual(["One", "Two", "2.5 litres"]);
});
