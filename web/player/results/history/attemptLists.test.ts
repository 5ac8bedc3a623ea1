import { expect, it } from "vitest";
import { saveAttemptHistory } from "@/data/attempts/attemptHistory";
import { testSnapshot } from "@/player/results/testSnapshot";
import { loadCourseAttempts, loadOwnAttempt } from "./attemptLists";

it("folds a spelling attempt saved twice in one second, and lists the rest newest first", async () => {
  for (const [attemptId, time, kind] of [
    ["spelling", "00.100", "spelling-tool"],
    ["spelling again", "00.900", "spelling-tool"],
    ["chapter", "05.100", undefined],
    ["chapter again", "05.900", undefined],
  ] as const) {
    const completedAt = `2026-01-01T10:00:${time}Z`;
    const chapterId = kind ?? "ordinary";
    await saveAttemptHistory(testSnapshot({ attemptId, completedAt, kind, chapterId }));
  }

  const listed = await loadCourseAttempts("user", "course");
  expect(listed.map(({ attemptId }) => attemptId)).toEqual([
    "chapter again",
    "chapter",
    "spelling",
  ]);
  expect(await loadOwnAttempt("user", "spelling again")).toEqual([]);
});

it("does not open another user's attempt", async () => {
  await saveAttemptHistory(testSnapshot({ attemptId: "hers", userId: "asha" }));
  expect(await loadOwnAttempt("asha", "hers")).toHaveLength(1);
  expect(await loadOwnAttempt("ravi", "hers")).toEqual([]);
});
