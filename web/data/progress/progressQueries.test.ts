import { beforeEach, expect, test } from "vitest";
import { appDatabase } from "@/data/database/appDatabase";
import type { ProgressAction, ProgressActionType } from "@/data/records/progress";
import { emptyDatabase } from "@/data/testing/dataLayerFixture";
import {
  fetchIncorrectExercises,
  fetchRecentChapterStartedActions,
  getProgressActions,
} from "./progressQueries";
import { loadUserProgress, recordProgressAction } from "./userProgress";

const scope = { courseId: "course", userId: 1, mode: "learn" } as const;

let clock = 0;

function record(type: ProgressActionType, id: string, fields: Partial<ProgressAction> = {}) {
  const action = { ...scope, type, id, timestamp: new Date(++clock), ...fields };
  return recordProgressAction({ action, existingProgress: null });
}

beforeEach(emptyDatabase);

test("the copy in memory stays the same as the table", async () => {
  for (const id of ["m", "z", "a", "m", "B"]) {
    await record("EXERCISE_START", id);
    await record("EXERCISE_COMPLETE", id);
  }
  expect(await getProgressActions(scope)).toEqual(
    await appDatabase.userProgressActionsByMode.toArray(),
  );
});

test("recent chapters are the last ones begun and not finished", async () => {
  for (const id of ["d", "c", "b", "a"]) await record("CHAPTER_START", id);
  await record("CHAPTER_COMPLETE", "b");
  await record("CHAPTER_COMPLETE", "a", { mode: "test" });
  expect(await fetchRecentChapterStartedActions({ ...scope, howMany: 2 })).toMatchObject([
    { id: "c" },
    { id: "a" },
  ]);
});

test("incorrect exercises are those that earned less than their marks", async () => {
  for (const [id, score] of [
    ["full", 5],
    ["none", 0],
    ["unmarked", undefined],
  ] as const) {
    const exercise = { id, question: "", data: { score: 5, template: "", templateData: {} } };
    await record("EXERCISE_COMPLETE", id, { data: { score, exercise } });
  }
  expect(await fetchIncorrectExercises(scope)).toMatchObject([{ id: "none" }]);
});

test("a user's progress covers the courses that they worked in, enrolled or not", async () => {
  await appDatabase.user.put({ id: 1, isSessionActive: 1 });
  await record("COURSE_RESET", "given-up", { courseId: "given-up" });
  await record("CHAPTER_START", "theirs", { userId: 2 });
  expect(await loadUserProgress(1)).toBeNull();
  await record("CHAPTER_START", "mine", { mode: "test" });
  expect(await loadUserProgress(1)).toMatchObject({ actions: [{ id: "mine" }], stats: null });
});
