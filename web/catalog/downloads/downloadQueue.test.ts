import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { DownloadQueue } from "./downloadQueue";

beforeEach(() => void vi.useFakeTimers());
afterEach(() => void vi.useRealTimers());

const pass = (ms = 0) => vi.advanceTimersByTimeAsync(ms);

function setUp({ checkMs = 0, upToDate = false } = {}) {
  const learner = { courseId: "", position: "entrance" as "entrance" | "inside" };
  const runs: { courseId: string; end(result: { ok: boolean }): void }[] = [];
  const entered: string[] = [];
  const queue = new DownloadQueue({
    refreshCourse: async () => true,
    areFilesUpToDate: () => new Promise((resolve) => setTimeout(resolve, checkMs, upToDate)),
    downloadFiles: (courseId) => new Promise((end) => runs.push({ courseId, end })),
    learnerPosition: (courseId) => (courseId === learner.courseId ? learner.position : "elsewhere"),
    reselectCourse: () => {},
    openCoursePage: () => entered.push(learner.courseId),
    failureText: (kind) => kind,
  });
  return {
    queue,
    learner,
    entered,
    started: () => runs.map(({ courseId }) => courseId),
    async select(courseId: string) {
      learner.courseId = courseId;
      queue.select(courseId, false);
      await pass();
    },
    async endRun(ok: boolean) {
      runs.at(-1)?.end({ ok });
      await pass();
    },
    dialog() {
      const { modalVisible, selectedCourseId, byCourseId } = queue.getState();
      return modalVisible ? (byCourseId.get(selectedCourseId ?? "")?.status ?? "checking") : "none";
    },
  };
}

test.each([
  [200, "none"],
  [400, "checking"],
])("a check of %i ms shows the dialog %j before the course opens", async (checkMs, shown) => {
  const { select, dialog, entered } = setUp({ checkMs, upToDate: true });
  await select("A");
  await pass(checkMs - 1);
  expect(dialog()).toBe(shown);
  await pass(1);
  expect([dialog(), entered]).toEqual(["none", ["A"]]);
});

test("a failed course stays failed until Retry, which goes ahead of those waiting", async () => {
  const { queue, select, endRun, dialog, entered, started } = setUp();
  await select("A");
  await endRun(false);
  expect([dialog(), entered]).toEqual(["failed", []]);

  for (const courseId of ["B", "C", "A"]) await select(courseId);
  expect(dialog()).toBe("failed");
  queue.retry("A");
  expect(dialog()).toBe("queued");
  await endRun(true);
  await endRun(true);
  expect([started(), entered]).toEqual([["A", "B", "A", "C"], ["A"]]);
});

test("returning to the list forgets the waiting courses but not the running one", async () => {
  const { queue, select, endRun, dialog, started } = setUp();
  await select("A");
  await select("B");
  queue.reset();
  await select("C");
  expect([dialog(), started()]).toEqual(["queued", ["A"]]);
  await endRun(true);
  expect([dialog(), started()]).toEqual(["downloading", ["A", "C"]]);
});

test.each([true, false])(
  "a dismissed course waits to be chosen again (up to date: %s)",
  async (upToDate) => {
    const { queue, select, endRun, dialog, entered } = setUp({ checkMs: 400, upToDate });
    await select("A");
    await pass(300);
    queue.sendToBackground();
    await pass(100);
    await endRun(true);
    expect([dialog(), entered]).toEqual(["none", []]);
    await select("A");
    expect(entered).toEqual(["A"]);
  },
);

test.each([100, 400])(
  "a learner inside a chapter after %i ms gets the files in the background",
  async (checkMs) => {
    const { queue, learner, select, endRun, dialog, entered } = setUp({ checkMs });
    await select("A");
    await pass(checkMs - 50);
    learner.position = "inside";
    await pass(50);
    expect([dialog(), queue.getState().selectedCourseId]).toEqual(["none", "A"]);
    await endRun(true);
    expect([queue.hasCompleted("A"), entered]).toEqual([true, []]);
  },
);
