import { expect, test } from "vitest";
import type { ExerciseStatus } from "@/data/records/answer";
import type { ChapterExerciseDraft } from "@/data/records/learnDraft";
import { type ContinueLearningTarget, continueLearningTarget } from "./continueLearningTarget";

const DRAFT_TIME = 1000;
const ANSWERED = { isCompleted: true, isSkipped: false };
const SKIPPED = { isCompleted: true, isSkipped: true };

interface Case {
  name: string;
  completed?: string[];
  draft?: [chapterId: string, status: Partial<ExerciseStatus>];
  start?: [chapterId: string, time: number];
  target: ContinueLearningTarget;
}

test.each<Case>([
  { name: "the first open chapter", completed: ["A"], start: ["C", 1], target: { chapterId: "B" } },
  {
    name: "the latest start when none is open",
    completed: ["A", "B", "C"],
    start: ["B", 1],
    target: { chapterId: "B" },
  },
  {
    name: "a draft with a skipped question",
    draft: ["B", SKIPPED],
    start: ["C", DRAFT_TIME - 1],
    target: { chapterId: "B", autoStartLearn: true },
  },
  {
    name: "a chapter opened after the draft",
    draft: ["B", SKIPPED],
    start: ["C", DRAFT_TIME + 1],
    target: { chapterId: "C" },
  },
  {
    name: "the chapter after a finished draft",
    draft: ["B", ANSWERED],
    target: { chapterId: "C", clearLearnDraftChapterId: "B" },
  },
  {
    name: "the first open chapter after the last",
    completed: ["A"],
    draft: ["C", ANSWERED],
    target: { chapterId: "B", clearLearnDraftChapterId: "C" },
  },
])("continues with $name", ({ completed, draft, start, target }) => {
  const stored = draft && {
    chapterId: draft[0],
    savedAt: DRAFT_TIME,
    exerciseOrderIds: ["only"],
    exercises: { only: draft[1] } as ChapterExerciseDraft["exercises"],
  };
  const action = { type: "CHAPTER_START", courseId: "course", userId: 1, mode: "learn" } as const;
  expect(
    continueLearningTarget({
      courseId: "course",
      hierarchy: [{ id: "module", chapters: ["A", "B", "C"].map((id) => ({ id })) }],
      completedChapterIds: new Set(completed),
      progressActions: start ? [{ ...action, id: start[0], timestamp: new Date(start[1]) }] : [],
      learnDraftOf: (id) => (id === stored?.chapterId ? (stored as ChapterExerciseDraft) : null),
    }),
  ).toEqual(target);
});
