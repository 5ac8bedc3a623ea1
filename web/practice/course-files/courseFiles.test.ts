// @vitest-environment jsdom
import { beforeEach, expect, it, onTestFinished, vi } from "vitest";
import { appDatabase } from "@/data/database/appDatabase";
import type { ExerciseRecord } from "@/data/records/exercise";
import { getMediaUrl } from "@/data/server/mediaApi";
import {
  environment,
  exerciseWithFiles,
  reference,
  target,
} from "@/practice/testing/exerciseWithFiles";
import { FakeHost } from "@/practice/testing/FakeHost";
import { withoutWaiting } from "@/practice/testing/withoutWaiting";
import { areCourseFilesUpToDate, ensureCourseFilesDownloaded } from "./courseFiles";
import { type FileSyncProgress, onFileSyncProgress } from "./syncProgress";

vi.mock("@/data/server/mediaApi");

const COURSE = "/data/courses/c/";
let host: FakeHost;

beforeEach(() => {
  withoutWaiting();
  host = FakeHost.install();
  host.commands.download_file = ({ url, destPath }) =>
    host.files.set(String(destPath), String(url));
  vi.mocked(getMediaUrl).mockReset();
  vi.mocked(getMediaUrl).mockImplementation(async (key) => key);
});

async function storeCourse(...exercises: ExerciseRecord[]) {
  const guide = { id: "d", type: "document", fileName: "g.pdf", mediaKey: "guide" } as const;
  await appDatabase.courses.put({ id: "c", title: "", moduleIds: ["m"] });
  await appDatabase.modules.bulkPut([
    { id: "m", title: "", submoduleIds: ["sub"] },
    { id: "sub", title: "", chapterIds: ["ch", "gone"] },
  ]);
  await appDatabase.chapters.put({
    id: "ch",
    title: "",
    exerciseIds: exercises.map(({ id }) => id),
    content: { texts: [{ attachments: [guide, guide] }] },
  });
  await appDatabase.exercises.bulkPut(exercises);
}

/** Each downloaded file with the media key that it came from. */
const downloaded = () =>
  Object.fromEntries(
    [...host.files]
      .filter(([path]) => !path.endsWith(".json"))
      .map(([path, key]) => [path.replace(COURSE, ""), key]),
  );

it("downloads each file once, to its place, and afterwards only what changed or went", async () => {
  const first = exerciseWithFiles("q1", [environment("a.txt", "a1"), reference("r.txt", "r")]);
  const withTarget = (key: string) =>
    exerciseWithFiles("q2", [
      environment("a.txt", "a2"),
      { referenceMediaKey: "folder\\r.txt" },
      target("t.txt", key),
    ]);
  await storeCourse(first, withTarget("r"));
  const progress: FileSyncProgress[] = [];
  onTestFinished(onFileSyncProgress((event) => progress.push(event)));

  expect(await areCourseFilesUpToDate("c")).toBe(false);
  await Promise.all([ensureCourseFilesDownloaded("c"), ensureCourseFilesDownloaded("c")]);
  expect(downloaded()).toEqual({
    "environments/a.txt": "a1",
    "reference-files/q1__r.txt": "r",
    "reference-files/q2__r.txt": "folder\\r.txt",
    "target-files/q2__t.txt": "r",
    "materials/d__g.pdf": "guide",
  });
  expect(getMediaUrl).toHaveBeenCalledTimes(4);
  expect(progress.at(-1)).toMatchObject({ current: 5, total: 5, isDownloading: false });
  expect(await areCourseFilesUpToDate("c")).toBe(true);

  await ensureCourseFilesDownloaded("c");
  expect(progress.at(-1)).toMatchObject({ current: 1, total: 1, downloads: 0, skips: 5 });

  host.files.delete(`${COURSE}environments/a.txt`);
  await storeCourse(first, withTarget("newer"));
  await ensureCourseFilesDownloaded("c");
  const again = host.callsOf("download_file").slice(5);
  expect(again.map(({ url }) => url)).toEqual(["a1", "newer"]);
});

it("goes on past failures, retries them, and never takes a broken file for a whole one", async () => {
  await storeCourse(exerciseWithFiles("q1", [environment("a.txt", "a")]));
  await ensureCourseFilesDownloaded("c");
  host.files.delete(`${COURSE}environments/a.txt`);
  host.files.delete(`${COURSE}learner-file-sync-state.json`);
  await storeCourse(
    exerciseWithFiles("q1", [environment("a.txt", "a"), target("t.txt", "t"), reference("r.txt")]),
  );
  vi.mocked(getMediaUrl).mockImplementation(async (key) =>
    key.length > 1 ? Promise.reject() : key,
  );
  const { download_file: download } = host.commands;
  host.commands.download_file = (args) => {
    download?.(args);
    if (args.url === "a") throw new Error("Error reading stream");
  };

  expect(await ensureCourseFilesDownloaded("c")).toEqual({ kind: "finished", ok: false });
  expect(host.callsOf("download_file").filter(({ url }) => url === "a")).toHaveLength(1 + 3);
  expect(host.files.has(`${COURSE}learner-file-sync-state.json`)).toBe(false);
  const recorded = (name: string) =>
    Object.keys(JSON.parse(host.files.get(COURSE + name) ?? "").files);
  expect(recorded("metadata.json")).toEqual([]);
  expect(recorded("reference-metadata.json")).toEqual([]);
  expect(recorded("target-metadata.json")).toEqual(["q1__t.txt"]);
});

it("fails names that would lead out of the course's folder", async () => {
  await storeCourse(
    exerciseWithFiles(
      "q1",
      ["..", "../x", "a\\b", "C:x"].map((name) => environment(name)),
    ),
    exerciseWithFiles("../q2", [target("t.txt")]),
  );
  expect((await ensureCourseFilesDownloaded("c")).ok).toBe(false);
  expect(downloaded()).toEqual({ "materials/d__g.pdf": "guide" });
});
