import { expect, test } from "vitest";
import type { ProgressStats } from "@/data/records/progress";
import { answerChapterCompleted, answerModuleCompleted } from "./answerCompletion";

function statsWith(finished: string[]): ProgressStats {
  const totals = (id: string) => ({
    totalExercises: 2,
    exercisesCompleted: finished.includes(id) ? 2 : 1,
    maxScore: 2,
    currentScore: 0,
    exerciseIds: [],
  });
  return {
    courseId: "course",
    userId: 1,
    mode: "learn",
    course: totals("course"),
    modules: { inner: totals("inner"), outer: totals("outer") },
    chapters: {},
    createdAt: new Date(),
    updatedAt: new Date(),
  };
}

test.each<[string, string[], string[]]>([
  ["chapter", [], ["NEXT"]],
  [
    "chapter",
    ["inner", "outer"],
    ["record MODULE_COMPLETE inner", "record MODULE_COMPLETE outer", "COMPLETE_MODULE inner"],
  ],
  ["inner", ["inner"], ["NEXT"]],
  ["inner", ["outer"], ["COMPLETE_MODULE outer"]],
  [
    "inner",
    ["inner", "outer", "course"],
    ["NEXT", "COMPLETE_COURSE course", "record COURSE_COMPLETE course"],
  ],
])("the end of %s, with %j finished", (id, finished, expected) => {
  const [type, answer] =
    id === "chapter"
      ? (["CHAPTER_COMPLETED", answerChapterCompleted] as const)
      : (["MODULE_COMPLETED", answerModuleCompleted] as const);
  const sent: string[] = [];
  answer(
    {
      type,
      id,
      courseId: "course",
      moduleId: "inner",
      parentModuleIds: ["unknown", "outer", "inner"],
    },
    {
      stats: statsWith(finished),
      record: (action, item) => sent.push(`record ${action} ${item}`),
      sendToCourse: (event) => sent.push(Object.values(event).join(" ")),
    },
  );
  expect(sent).toEqual(expected);
});
