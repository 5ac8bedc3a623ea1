import { expect, it } from "vitest";
import { incrementChapterAttemptCount, readChapterAttemptCounts } from "./attemptCounts";

it("counts an attempt on top of whatever can be made of the stored counts", () => {
  const counts = readChapterAttemptCounts({
    chapterExerciseAttemptCounts: { a: { learn: 2.7, test: -1 }, b: { learn: "3" }, c: 4 },
  });
  expect(incrementChapterAttemptCount(counts, "a", "test")).toEqual({
    a: { learn: 2, test: 1 },
    b: { learn: 0, test: 0 },
  });
  expect(readChapterAttemptCounts(null)).toEqual({});
});
