// @vitest-environment jsdom
import { beforeEach, expect, test, vi } from "vitest";
import { appDatabase } from "@/data/database/appDatabase";
import { setPreviewCourseId } from "@/data/preview/previewFlag";
import { emptyDatabase, stubShell } from "@/data/testing/dataLayerFixture";
import { draftFields } from "@/data/testing/draftFields";
import { addUser, deactivateUsers } from "@/data/users/userRows";
import { deleteChapterAttemptArtifacts } from "./attemptArtifacts";
import {
  clearChapterExerciseDraft,
  loadChapterExerciseDraft,
  loadChapterExerciseDraftForRestore,
  loadChapterExerciseDraftWithSource,
  saveChapterExerciseDraft,
} from "./chapterExerciseDraft";

const KEY = "tovali.chapterExerciseDraft.v1:course:chapter";
const fields = draftFields({ courseId: "course", chapterId: "chapter", attemptId: "attempt-1" });
const draft = { ...fields, version: 1, savedAt: 1 } as const;

const load = () => loadChapterExerciseDraft("course", "chapter");
const rows = () => appDatabase.changeLearnerData(() => appDatabase.chapterLearnSessions.toArray());

// What the page remembers is kept by user, so a new one starts each test afresh.
let userId = 0;

beforeEach(async () => {
  localStorage.clear();
  await emptyDatabase();
  await addUser({ id: ++userId, isSessionActive: 1 });
});

test("a draft under the old key moves to the current one and into the table", async () => {
  localStorage.setItem(KEY, JSON.stringify(draft));
  expect(loadChapterExerciseDraftWithSource("course", "chapter")).toEqual({
    draft,
    source: "legacy-localStorage",
  });
  expect(Object.keys(localStorage)).toEqual([`${KEY}:learn`]);
  expect(await rows()).toMatchObject([{ userId, syncStatus: "pending" }]);
});

test.for([
  "{",
  "7",
  JSON.stringify({ ...draft, version: 2 }),
  JSON.stringify({ ...draft, ownerId: "other" }),
])("an unusable or foreign value is no draft (%#)", (value) => {
  localStorage.setItem(`${KEY}:learn`, value);
  expect(load()).toBeNull();
});

test("a draft that is only in the table reaches a later load", async () => {
  await appDatabase.chapterLearnSessions.put({ ...draft, userId, syncStatus: "synced" });
  expect(load()).toBeNull();
  await vi.waitFor(() => expect(load()).toEqual(draft));
});

test("a clear beats a table read that is under way, until the next save", async () => {
  await appDatabase.chapterLearnSessions.put({ ...draft, userId });
  load();
  clearChapterExerciseDraft("course", "chapter");
  expect(await rows()).toMatchObject([{ pendingClear: true }]);
  expect(load()).toBeNull();

  clearChapterExerciseDraft("course", "chapter");
  saveChapterExerciseDraft(fields);
  expect(load()).toMatchObject(fields);
  expect(await rows()).toMatchObject([fields]);
});

test("a screen's last save after the sign-out still belongs to the learner who left", async () => {
  await deactivateUsers();
  saveChapterExerciseDraft(fields);
  await addUser({ id: "next", isSessionActive: 1 });
  expect(load()).toBeNull();
  expect(await rows()).toMatchObject([{ userId }]);
});

test("a preview's drafts stay in memory and end with it", async () => {
  setPreviewCourseId("course");
  saveChapterExerciseDraft(fields);
  expect(load()).toMatchObject(fields);
  setPreviewCourseId(null);
  expect(load()).toBeNull();
  expect([localStorage.length, await rows()]).toEqual([0, []]);
});

test("clearing deletes the attempt's files, and nothing outside them", async () => {
  const shell = stubShell();
  const removed = () =>
    shell.mock.calls.filter(([command]) => command === "plugin:fs|remove").map(([, args]) => args);
  for (const attemptId of ["../../../..", ".."]) {
    await deleteChapterAttemptArtifacts({ courseId: "course", chapterId: "chapter", attemptId });
  }
  saveChapterExerciseDraft(fields);
  clearChapterExerciseDraft("course", "chapter", "learn");
  await vi.waitFor(() =>
    expect(removed()).toMatchObject([
      { path: "courses/course/workspaces/chapter/attempt1" },
      { path: "courses/course/workspace-meta/chapter/attempt-1.json" },
    ]),
  );
});

test.each([
  [3, "row"],
  [1, "mirror"],
])("a row saved at %i against a mirror saved at 2 restores the %s", async (savedAt, newer) => {
  const mirror = { ...draft, savedAt: 2, currentExerciseId: "mirror" };
  localStorage.setItem(`${KEY}:learn`, JSON.stringify(mirror));
  await appDatabase.chapterLearnSessions.put({
    ...draft,
    userId,
    savedAt,
    currentExerciseId: "row",
  });

  const restored = await loadChapterExerciseDraftForRestore("course", "chapter", userId);
  expect(restored?.currentExerciseId).toBe(newer);
});
