import { expect, test } from "vitest";
import type { ProgressAction } from "@/data/records/progress";
import type { UserRecord } from "@/data/records/user";
import { cardStatus } from "./cardStatus";

test("a finished chapter says nothing of a course or module with the same number", () => {
  const user = { id: 1 } as UserRecord;
  const finished = { type: "CHAPTER_COMPLETE", mode: "learn", id: "7", courseId: "2" };
  const actions = [finished as ProgressAction];

  expect(cardStatus("chapter", "7", user, actions)).toBe("completed");
  expect(cardStatus("module", "7", user, actions)).toBe("notStarted");
  expect(cardStatus("course", "7", user, actions)).toBe("notStarted");
  expect(cardStatus("course", "2", user, actions)).toBe("inProgress");
});
