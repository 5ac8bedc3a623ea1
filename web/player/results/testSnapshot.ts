import type { AttemptSnapshot } from "@/data/records/attempt";
import { computeResultStatistics } from "./figures/resultStatistics";

/** For tests: a finished test-mode attempt. */
export function testSnapshot(changes: Partial<AttemptSnapshot> = {}): AttemptSnapshot {
  const resultItems = changes.resultItems ?? [];
  return {
    version: 1,
    attemptId: "attempt",
    userId: "user",
    courseId: "course",
    courseTitle: "Word Basics",
    chapterId: "chapter",
    chapterTitle: "Lesson 1: Fonts (Intro)",
    mode: "test",
    completedAt: "2026-01-01T10:00:00.000Z",
    elapsedMs: 61_000,
    scorePercentage: 40,
    statistics: computeResultStatistics(resultItems),
    chapterSummaryLines: [],
    resultItems,
    ...changes,
  };
}
