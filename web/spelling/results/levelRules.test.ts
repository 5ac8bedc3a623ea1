import { expect, test } from "vitest";
import { levelChangeForResult, placementLevel } from "./levelRules";

test.each([
  ["test", undefined, 10, 15, undefined, "but struggled"],
  ["test", "Intermediate", 10, 15, "Beginner", 'downgrading your level to "Beginner"'],
  ["test", "Intermediate", 11, 15, undefined, 'You\'ve completed "Chapter 3".'],
  ["test", "Intermediate", 12, 12, "Advance", 'upgrading your level to "Advance"'],
  ["test", "Advance", 15, 15, undefined, "flying colors"],
  ["test", "Beginner", 0, 0, undefined, "You've completed"],
  ["learn", "Advance", 0, 15, undefined, "completed Learn mode"],
] as const)("%s mode, %s, %i of %i: %s", (mode, userLevel, correct, total, level, words) => {
  const change = levelChangeForResult({
    mode,
    chapterTitle: "Chapter 3",
    userLevel,
    correct,
    total,
  });
  expect(change.levelToUpdate).toBe(level);
  expect(change.message).toContain(words);
});

test.each([
  [0, 0, "Beginner"],
  [28, 58, "Beginner"],
  [29, 58, "Intermediate"],
  [46, 58, "Intermediate"],
  [199, 250, "Intermediate"],
  [48, 58, "Advance"],
])("%i of %i points place a learner at %s", (score, maxScore, level) => {
  expect(placementLevel(score, maxScore)).toBe(level);
});
