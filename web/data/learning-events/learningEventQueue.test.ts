// @vitest-environment jsdom
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { stubServer, stubShell } from "@/data/testing/dataLayerFixture";

const signedIn = vi.hoisted(() => ({ id: "asha" }));

vi.mock("@/data/users/userRows", () => ({
  signedInUserId: () => signedIn.id,
  getActiveUser: async () => ({ ...signedIn }),
}));

let queue: typeof import("./learningEventQueue");
let batches: { itemId?: string }[][];
let status: number;

async function loadPage() {
  vi.clearAllTimers();
  vi.resetModules();
  queue = await import("./learningEventQueue");
}

const track = () => queue.trackLearningEvent({ kind: "help_view" });

beforeEach(async () => {
  vi.useFakeTimers();
  localStorage.clear();
  [signedIn.id, location.hash, batches, status] = ["asha", "", [], 200];
  stubShell();
  stubServer((_, { body }) => {
    batches.push(JSON.parse(String(body)).events);
    return new Response(null, { status });
  });
  await loadPage();
});

afterEach(() => vi.useRealTimers());

test("past the cap the newest half stays, and goes in batches five seconds apart", async () => {
  const events = Array.from({ length: 2000 }, (_, index) => ({
    clientEventId: index,
    itemId: String(index),
    ownerId: "asha",
  }));
  localStorage.setItem("tovali.learningEvents.pending", JSON.stringify(events));
  track();
  for (const sizes of [[500], [500, 500], [500, 500, 1], [500, 500, 1]]) {
    await vi.advanceTimersByTimeAsync(5000);
    expect(batches.map((batch) => batch.length)).toEqual(sizes);
  }
  expect(batches[0]?.[0]?.itemId).toBe("1000");
});

test("retries back off to five minutes, and start afresh when the connection returns", async () => {
  queue.installLearningEventListeners();
  status = 500;
  track();
  const secondsToNextSend = async () => {
    const before = Date.now();
    await vi.advanceTimersToNextTimerAsync();
    return (Date.now() - before) / 1000;
  };
  await vi.advanceTimersByTimeAsync(5000);
  for (const seconds of [30, 60, 120, 240, 300, 300])
    expect(await secondsToNextSend()).toBe(seconds);
  window.dispatchEvent(new Event("online"));
  await vi.advanceTimersByTimeAsync(0);
  expect(batches).toHaveLength(8);
  expect(await secondsToNextSend()).toBe(30);
});

test("events outlive a restart, and go out only as the user who made them", async () => {
  queue.trackLearningEvent({
    kind: "course_open",
    courseId: "c".repeat(65),
    occurredAt: new Date(0),
  });
  await loadPage();
  signedIn.id = "bala";
  await queue.sendPendingLearningEvents();
  expect(batches).toEqual([]);

  signedIn.id = "asha";
  await queue.sendPendingLearningEvents();
  expect(batches).toEqual([
    [
      {
        kind: "course_open",
        clientEventId: expect.any(String),
        occurredAt: "1970-01-01T00:00:00.000Z",
        platform: "windows",
      },
    ],
  ]);
});

test("nothing is recorded on a creator's screens or in a preview", async () => {
  location.hash = "#/course-creator?tab=1";
  track();
  location.hash = "#/course";
  (await import("@/data/preview/previewFlag")).setPreviewCourseId("course");
  track();
  await queue.flushLearningEvents();
  expect(batches).toEqual([]);
});

test("a flush waits three seconds at most", async () => {
  stubServer(() => new Promise(() => {}));
  track();
  const flushed = vi.fn();
  void queue.flushLearningEvents().then(flushed);
  await vi.advanceTimersByTimeAsync(2999);
  expect(flushed).not.toHaveBeenCalled();
  await vi.advanceTimersByTimeAsync(1);
  expect(flushed).toHaveBeenCalled();
});
