import { expect, test } from "vitest";
import type { ProgressStats } from "@/data/records/progress";
import { earnedBadges } from "./badges";

const badgeRule = [
  { score: 300, badge: "Gold" },
  { score: 200, badge: "Silver" },
];

test.each([
  [15, 15, 300, "Gold"],
  [15, 15, 299, "Silver"],
  [15, 15, 0, "Bronze"],
  [14, 15, 300, undefined],
  [0, 0, 0, undefined],
])(
  "%i of %i answered for %i points earn %s",
  (exercisesCompleted, totalExercises, currentScore, badge) => {
    const totals = {
      exercisesCompleted,
      totalExercises,
      currentScore,
      maxScore: 300,
      exerciseIds: [],
    };
    const modules: ProgressStats["modules"] = { level: totals };
    const [earned] = earnedBadges([{ id: "level", title: "", custom: { badgeRule } }], {
      modules,
    } as ProgressStats);
    expect(earned?.badge).toBe(badge);
  },
);
