import { describe, expect, it } from "vitest";
import type { CoursePayload, PayloadExercise } from "@/data/records/coursePayload";
import type { UserRecord } from "@/data/records/user";
import { blankConceptualItem, blankExerciseRecord } from "@/exercise/editor/blankItems";
import { fileTypeLabel, isViewable } from "./cards/cardLabels";
import { nextOrderIndex } from "./chapterFacts";
import { compactDuration, courseOutline } from "./courseOutline";
import { choiceProblem } from "./exercise/choiceProblem";
import { reviewStep } from "./overview/reviewStep";
import { treeCommand } from "./tree/treeKeys";
import { treeNodes, visibleRows } from "./tree/treeNodes";

describe("a course's tree", () => {
  const chapter = (id: string, orderIndex?: number) => ({
    id,
    title: id,
    exerciseIds: [],
    custom: { orderIndex },
  });
  const payload: CoursePayload = {
    course: { id: "course", title: "Course", moduleIds: ["sub", "gone", "module", "empty"] },
    modules: [
      { id: "empty", title: "empty" },
      {
        id: "module",
        title: "module",
        submoduleIds: ["sub"],
        chapterIds: ["late", "gone", "early"],
      },
      { id: "sub", title: "sub", chapterIds: ["inner"] },
    ],
    chapters: [chapter("late", 5), chapter("early"), chapter("inner")],
    exercises: [],
  };
  const nodes = treeNodes(courseOutline(payload));

  it("shows sub-modules once, behind the chapters in their stored order", () => {
    expect(visibleRows(nodes, new Set(["module", "sub"])).map((row) => row.spokenName)).toEqual([
      "module, 3 chapters",
      "Chapter 1: early",
      "Chapter 2: late",
      "Sub-module 1A: sub, 1 chapter",
      "Chapter 1: inner",
      "empty, 0 chapters",
    ]);
    expect(visibleRows(nodes, new Set(["sub"]))).toHaveLength(2);
  });

  it.each([
    ["module", "ArrowUp", { type: "focus" }],
    ["sub", "ArrowDown", { type: "focus", id: "empty" }],
    ["sub", "ArrowLeft", { type: "focus", id: "module" }],
    ["module", "ArrowLeft", { type: "toggle" }],
    ["empty", "ArrowRight", { type: "focus" }],
    ["late", " ", { type: "goTo" }],
    ["late", "Tab", undefined],
  ])("on %s takes %j as %j", (id, key, command) => {
    const expanded = new Set(["module"]);
    const rows = visibleRows(nodes, expanded);
    const commands = rows
      .filter((row) => row.id === id)
      .map((row) => treeCommand(key, row, rows, expanded));
    expect(commands).toEqual([command]);
  });
});

it.each([
  ["45", "45 min"],
  ["90", "1h 30m"],
  ["119.7", "2h"],
  ["2 hours", "2h"],
  ["1 hour 5 minutes", "1h 5m"],
  ["3 days", "3 days"],
  ["About 2 hours", "About 2 hours"],
])("shortens the duration %j to %j", (stored, shown) => {
  expect(compactDuration(stored)).toBe(shown);
});

it.each([
  ["draft", "content_admin", "Submit for review"],
  ["draft", "course_reviewer", undefined],
  ["in_review", "content_admin", "Mark as reviewed"],
  ["in_review", "course_creator", undefined],
  ["archived", "content_admin", undefined],
] as const)("offers on a course that is %s to a %s: %s", (status, role, label) => {
  const user = { id: 1, customProps: { tovali: { role } } } as UserRecord;
  expect(reviewStep(status, user).action?.label).toBe(label);
});

it("puts a new exercise behind the largest position in use", () => {
  const at = (orderIndex?: number): PayloadExercise => {
    const record = blankExerciseRecord("id");
    return { ...record, data: { ...record.data, custom: { orderIndex } } };
  };
  expect([[], [at(0), at(5), at(1)], [at(), at()]].map(nextOrderIndex)).toEqual([0, 6, 2]);
});

it("does not count a blank option of a multiple choice, marked or not", () => {
  const problemWith = (...texts: string[]) =>
    choiceProblem({
      ...blankConceptualItem("id", "mcq_multiple"),
      options: texts.map((text, index) => ({ text, isCorrect: index === 0 })),
    });
  expect(problemWith("a", " ")).toContain("at least 2 options");
  expect(problemWith(" ", "b", "c")).toContain("at least 1 option marked");
  expect(problemWith("a", "b")).toBeUndefined();
});

it.each([
  [undefined, "File", false],
  ["application/vnd.openxmlformats-officedocument.wordprocessingml.document", "DOC", false],
  ["IMAGE/JPEG", "Image", true],
  ["jpeg", "JPEG", true],
  ["xlsx", "XLSX", false],
])("labels a file of the type %s %s", (type, label, viewable) => {
  expect([fileTypeLabel(type).label, isViewable(type)]).toEqual([label, viewable]);
});
