import { beforeEach, describe, expect, it, vi } from "vitest";
import { appDatabase } from "@/data/database/appDatabase";
import type { ExerciseRecord } from "@/data/records/exercise";
import { announce } from "@/frame/announcer/announce";
import {
  environment,
  exerciseWithFiles,
  reference,
  target,
} from "@/practice/testing/exerciseWithFiles";
import { FakeHost } from "@/practice/testing/FakeHost";
import { withoutWaiting } from "@/practice/testing/withoutWaiting";
import { ensureChapterAttempt } from "@/practice/workspaces/chapterAttempt";
import { openWorkspace } from "@/practice/workspaces/openWorkspace";
import { resetWorkbookAndAnnounce } from "@/practice/workspaces/resetWorkbook";
import { validateSystemActionFiles } from "./validateSystemActionFiles";

vi.mock("@/frame/announcer/announce");

const COURSE = "/data/courses/c/";
const shared = (root: string) => ({
  workspaceGroupId: `ws-chapterwithalongid-${root}`,
  workspaceRootExerciseId: root,
});
const starter = exerciseWithFiles("a", [environment("w.txt"), target("t.txt")], shared("a"));
const follower = exerciseWithFiles("b", [target("t.txt")], shared("a"));
const otherStarter = exerciseWithFiles("c", [environment("w.txt")], shared("c"));
const allExercises = [starter, follower, otherStarter];
const attemptId = "attempt-1";
const FAILED = { kind: "compared", match: false, reason: "error" };

let host: FakeHost;

beforeEach(() => {
  withoutWaiting();
  host = FakeHost.install();
  host.files.set(`${COURSE}environments/w.txt`, "start");
  host.files.set(`${COURSE}target-files/a__t.txt`, "one");
  host.files.set(`${COURSE}target-files/b__t.txt`, "two");
});

const open = async (exercise: ExerciseRecord) =>
  (await openWorkspace({ exercise, allExercises, attemptId, mode: "learn" })).path;
const reset = (exercise: ExerciseRecord) =>
  resetWorkbookAndAnnounce({ exercise, allExercises, attemptId });
const validate = (exercise: ExerciseRecord, chapterAttemptId: string | null = attemptId) =>
  validateSystemActionFiles({ exercise, allExercises, chapterAttemptId });
const leftovers = () => [...host.files.keys()].filter((path) => path.includes(".tmp"));

describe("workspaces", () => {
  it("are shared within a workbook group and by no other group", async () => {
    const path = await open(starter);
    host.files.set(path, "edited");
    expect(await open(follower)).toBe(path);
    expect(host.files.get(await open(otherStarter))).toBe("start");
    expect(host.files.get(path)).toBe("edited");

    const request = { courseId: "c", chapterId: "ch", mode: "learn" } as const;
    const { manifest } = await ensureChapterAttempt({ ...request, restoredDraft: { attemptId } });
    expect(Object.keys(manifest.workspaceGroups)).toHaveLength(2);
  });

  it("start a retry from the pristine file, or from the question before", async () => {
    const path = await open(starter);
    await reset(follower);
    expect(host.files.get(path)).toBe("one");
    await reset(starter);
    expect(host.files.get(path)).toBe("start");
  });

  it("keep the learner's file whole when a reset fails", async () => {
    const path = await open(starter);
    host.files.set(path, "edited");
    host.refuse("plugin:fs|rename", "in use by another program");
    await reset(starter);
    expect(announce).toHaveBeenLastCalledWith(expect.stringMatching(/^Could not/), "assertive");
    expect(host.files.get(path)).toBe("edited");
    expect(leftovers()).toEqual([]);
  });

  it("may start from a reused reference file, if its name means one upload", async () => {
    const reuser = exerciseWithFiles("u", [
      { action: { fn: "useExistingFile", fnArgs: ["r.txt"] } },
    ]);
    await appDatabase.courses.put({ id: "c", title: "", moduleIds: ["m"] });
    await appDatabase.modules.put({ id: "m", title: "", chapterIds: ["ch"] });
    await appDatabase.chapters.put({ id: "ch", title: "", exerciseIds: ["r1", "r2"] });
    await appDatabase.exercises.put(exerciseWithFiles("r1", [reference("r.txt", "key")]));
    await appDatabase.exercises.put(exerciseWithFiles("r2", [reference("r.txt", "other key")]));
    host.files.set(`${COURSE}reference-files/r2__r.txt`, "notes");
    await expect(open(reuser)).rejects.toThrow("Pristine environment file not found");

    await appDatabase.exercises.put(exerciseWithFiles("r2", [reference("r.txt", "key")]));
    expect(host.files.get(await open(reuser))).toBe("notes");
  });
});

describe("validation", () => {
  it("judges the saved file, and an unopened one as it starts out", async () => {
    expect(await validate(follower)).toMatchObject({
      reason: "mismatch",
      firstDifference: { summary: 'line 1: expected "two", found "one"' },
    });
    host.files.set(await open(follower), "two\r\n");
    expect(await validate(follower)).toEqual({ kind: "compared", match: true });
    expect(await validate(otherStarter)).toEqual({ kind: "not-configured" });
    expect(leftovers()).toEqual([]);
  });

  it.each([
    ["same", true],
    ["some", false],
    ["same ", false],
  ])("compares other kinds of file byte for byte: %j", async (content, match) => {
    const exercise = exerciseWithFiles("p", [environment("w.pdf"), target("t.pdf")]);
    host.files.set(`${COURSE}target-files/p__t.pdf`, "same");
    host.files.set(`${COURSE}workfiles/w.pdf`, content);
    expect(await validate(exercise, null)).toMatchObject({ kind: "compared", match });
  });

  it("waits for a file that the other program holds for a moment", async () => {
    const path = await open(starter);
    host.files.set(path, "one");
    host.refuse("plugin:fs|copy_file");
    const read = host.commands["plugin:fs|read_file"];
    let refusals = 3;
    host.commands["plugin:fs|read_file"] = (args) =>
      args.path === path && refusals-- > 0 ? Promise.reject("locked") : read?.(args);
    expect(await validate(starter)).toMatchObject({ match: true });
  });

  it.each<[string, ExerciseRecord, (string | null)?]>([
    ["a linked exercise without an attempt", follower, null],
    ["no environment file", exerciseWithFiles("a", [target("t.txt")])],
    ["a missing download", exerciseWithFiles("a", [environment("gone.txt"), target("t.txt")])],
    ["a missing target", exerciseWithFiles("a", [environment("w.txt"), target("gone.txt")])],
    ["a name with a path", exerciseWithFiles("x", [environment("../w.txt"), target("t.txt")])],
    ["an attempt id that names no folder", starter, "../.."],
  ])("fails closed on %s", async (_, exercise, chapterAttemptId = attemptId) => {
    const submission = { exercise, allExercises: [], chapterAttemptId };
    expect(await validateSystemActionFiles(submission)).toEqual(FAILED);
    expect(leftovers()).toEqual([]);
  });
});
