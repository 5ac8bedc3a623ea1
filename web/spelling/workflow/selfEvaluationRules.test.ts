import { expect, test } from "vitest";
import type { ProgressAction } from "@/data/records/progress";
import { selfEvaluationStatusOf } from "./selfEvaluationRules";

test.each([
  [{ userLevel: "Beginner" }, "learn", "completed"],
  [{}, "learn", "skipped"],
  [{ userLevel: "Beginner" }, "test", "pending"],
  [{ selfEvaluationStatus: "pending", userLevel: "Beginner" }, "learn", "pending"],
])("%j, with the module completed in %s mode, is %s", (spellingTool, mode, status) => {
  const user = { id: 1, customProps: { tovali: { spellingTool } } };
  const action = { type: "MODULE_COMPLETE", id: "st-self-evaluation", mode } as ProgressAction;
  expect(selfEvaluationStatusOf(user, [action])).toBe(status);
});
