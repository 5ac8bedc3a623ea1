import { expect, it } from "vitest";
import type { LearningMode } from "@/data/records/learningMode";
import type { ProgressStats, UserProgress } from "@/data/records/progress";
import { testExercise } from "@/exercise/model/testExercises";
import { type CourseContext, NO_SELECTION } from "@/state/course/courseContext";
import { INITIAL_CONTEXT, type SessionContext } from "@/state/session/exerciseSessionMachine";
import { figuresOf } from "./useFinishedAttempt";

const course: CourseContext = {
  ...NO_SELECTION,
  allCourses: [],
  justCompleted: null,
  currentCourse: { id: "course", title: "Word Basics", moduleIds: [] },
  currentChapter: { id: "chapter", title: "Chapter 2", exerciseIds: ["q1"] },
  currentChildren: [testExercise("text-answer", { correct: "yes" })],
};

function statsOf(mode: LearningMode, currentScore: number): ProgressStats {
  const totals = {
    totalExercises: 1,
    maxScore: 20,
    currentScore,
    exercisesCompleted: 1,
    exerciseIds: ["q1"],
  };
  return {
    courseId: "course",
    userId: "user",
    mode,
    course: totals,
    modules: {},
    chapters: { chapter: totals },
    createdAt: new Date(),
    updatedAt: new Date(),
  };
}

/** Stored scores that differ by mode, as a learner who is taking the spelling test has them. */
const progress: UserProgress = {
  actions: [],
  stats: statsOf("learn", 12),
  testStats: statsOf("test", 5),
};

/** A session that is no longer at hand, as after the program was restarted on this screen. */
const session = (mode: LearningMode): SessionContext => ({ ...INITIAL_CONTEXT, mode });

it.each([
  ["learn", 12, 20, 60],
  ["test", 0, 2, 0],
] as const)("a %s result without its session shows %d of %d marks", (mode, earned, total, pct) => {
  const { statistics, scorePercentage } = figuresOf(course, session(mode), progress);
  expect([statistics.earnedMarks, statistics.totalMarks, scorePercentage]).toEqual([
    earned,
    total,
    pct,
  ]);
});
