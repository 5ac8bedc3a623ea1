import { afterEach, describe, expect, it, vi } from "vitest";
import { createActor } from "xstate";
import type { LearningMode } from "@/data/records/learningMode";
import { testExercise } from "@/exercise/model/testExercises";
import { ExerciseSessionMachine } from "./exerciseSessionMachine";
import { sessionElapsedMs } from "./sessionFigures";

const MOVES = {
  right: { type: "SUBMIT_ANSWER", answer: "a", isCorrect: true },
  wrong: { type: "SUBMIT_ANSWER", answer: "b", isCorrect: false },
  practise: { type: "SUBMIT_ANSWER", answer: "b", isCorrect: false, practiceAfterReveal: true },
  unchecked: { type: "SUBMIT_ANSWER", answer: null, isCorrect: true, skipValidation: true },
  skip: { type: "SKIP_EXERCISE" },
} as const;

const FLAGS = ["isCorrect", "isCompleted", "isLocked", "isSkipped", "showAnswer"] as const;

function startSession(mode: LearningMode) {
  const session = createActor(ExerciseSessionMachine).start();
  const exercises = ["q1", "q2", "q3", "q4"].map((id) =>
    testExercise("true-false", {}, { id, skipValidation: id === "q4" }),
  );
  session.send({ type: "START_SESSION", mode, exercises });
  return session;
}

afterEach(() => vi.useRealTimers());

describe("the attempt rules", () => {
  it.each<[LearningMode, (keyof typeof MOVES)[], number, string]>([
    ["learn", ["wrong", "wrong"], 2, ""],
    ["learn", ["wrong", "wrong", "right"], 3, "isCorrect isCompleted isLocked"],
    ["learn", ["wrong", "wrong", "wrong", "right"], 3, "isCompleted isLocked showAnswer"],
    ["learn", ["skip", "wrong"], 1, "isSkipped"],
    ["learn", ["skip", "right"], 1, "isCorrect isCompleted isLocked"],
    ["learn", ["unchecked"], 1, "isCompleted isLocked showAnswer"],
    ["learn", ["practise", "practise", "practise", "practise"], 3, "showAnswer"],
    ["test", ["wrong", "right"], 1, "isCompleted isLocked"],
    ["test", ["skip", "right"], 1, "isCorrect isCompleted isLocked"],
  ])("%s: %j", (mode, moves, attempts, flags) => {
    const session = startSession(mode);
    for (const move of moves) session.send({ ...MOVES[move], exerciseId: "q1" });

    const status = session.getSnapshot().context.exercises.q1;
    expect(status?.attempts).toBe(attempts);
    expect(FLAGS.filter((flag) => status?.[flag]).join(" ")).toBe(flags);
  });
});

it("counts neither skipped nor unchecked answers as right or wrong, and ignores strangers", () => {
  const session = startSession("test");
  session.send({ ...MOVES.right, exerciseId: "q1" });
  session.send({ ...MOVES.wrong, exerciseId: "q2" });
  session.send({ ...MOVES.skip, exerciseId: "q3" });
  session.send({ ...MOVES.unchecked, exerciseId: "q4" });
  session.send({ ...MOVES.right, exerciseId: "stranger" });

  expect(session.getSnapshot().context.stats).toEqual({
    totalQuestions: 4,
    completedCount: 4,
    skippedCount: 1,
    nonValidatedCount: 1,
    correctCount: 1,
    wrongCount: 1,
  });
});

it("leaves pauses out of the working time and freezes it at the finish", () => {
  vi.useFakeTimers();
  const session = startSession("learn");
  for (const type of ["PAUSE_SESSION", "RESUME_SESSION", "FINISH_SESSION"] as const) {
    vi.advanceTimersByTime(5000);
    session.send({ type });
  }
  session.send({ type: "RESUME_SESSION" });
  vi.advanceTimersByTime(5000);

  expect(sessionElapsedMs(session.getSnapshot().context)).toBe(10_000);
});
