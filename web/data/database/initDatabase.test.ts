import { Dexie } from "dexie";
import { IDBFactory } from "fake-indexeddb";
import { beforeEach, expect, test, vi } from "vitest";

const VERSION_1 = {
  courses: "&id, *moduleIds",
  modules: "&id, *submoduleIds, *chapterIds",
  chapters: "&id, *exerciseIds",
  exercises: "&id",
  user: "&id, syncStatus, isSessionActive",
  userProgressStats: "&[courseId+userId], syncStatus",
  userProgressActions: "&[id+type], [courseId+userId], [courseId+userId+type], syncStatus",
  meta: "&key",
};
const VERSION_3 = {
  ...VERSION_1,
  chapterLearnSessions: "&[userId+courseId+chapterId], syncStatus, [courseId+userId]",
};

// Thousands of exercises take the in-memory database many seconds to store and delete.
vi.mock("@/data/built-in-course/parseLevel", () => ({ parseLevel: () => [] }));

async function loadPage() {
  vi.resetModules();
  return { ...(await import("./appDatabase")), ...(await import("./initDatabase")) };
}

beforeEach(() => {
  Dexie.dependencies.indexedDB = new IDBFactory();
});

test.for([
  { version: 1, stores: VERSION_1, orderIndex: 1 },
  { version: 3, stores: VERSION_3, orderIndex: undefined },
])(
  "a database of version $version upgrades with its rows",
  async ({ version, stores, orderIndex }) => {
    const answer = {
      id: "e2",
      type: "EXERCISE_COMPLETE",
      courseId: "c",
      userId: 7,
      syncStatus: "pending",
    };
    const old = new Dexie("TovaliDatabase");
    old.version(version).stores(stores);
    await old.table("user").put({ id: 7, isSessionActive: 1 });
    await old
      .table("chapters")
      .put({ id: "ch", exerciseIds: ["e1", "e2"], custom: { orderIndex: 4 } });
    await old.table("exercises").put({ id: "e2" });
    await old.table("userProgressActions").put(answer);
    await old
      .table("userProgressStats")
      .put({ courseId: "c", userId: 7, course: { currentScore: 5 } });
    await old.table("meta").bulkPut(
      ["progressSync:7:a", "progressSync:7:b:learn", "progressSync:7:c:test"].map((key) => ({
        key,
        actionsVersion: 3,
      })),
    );
    old.close();

    const { appDatabase } = await loadPage();
    expect(await appDatabase.user.toArray()).toEqual([{ id: 7, isSessionActive: 1 }]);
    expect(await appDatabase.userProgressActionsByMode.toArray()).toEqual([
      { ...answer, mode: "test" },
    ]);
    expect(
      (await appDatabase.userProgressStatsByMode.get(["c", 7, "test"]))?.course.currentScore,
    ).toBe(5);
    expect(await appDatabase.meta.toArray()).toEqual(
      ["a", "b", "c"].map((course) => ({
        key: `progressSync:7:${course}:test`,
        actionsVersion: 3,
      })),
    );
    expect((await appDatabase.chapters.get("ch"))?.custom?.orderIndex).toBe(4);
    expect((await appDatabase.exercises.get("e2"))?.data?.custom?.orderIndex).toBe(orderIndex);
  },
);

test("newer built-in content replaces the old, and leaves other courses alone", async () => {
  const { appDatabase, initDatabase } = await loadPage();
  await initDatabase();
  await appDatabase.courses.bulkPut([
    { id: "spellingTool", title: "Old", moduleIds: ["old-topic"] },
    { id: "other", title: "Other", moduleIds: [] },
  ]);
  await appDatabase.modules.bulkPut([
    { id: "old-topic", title: "", submoduleIds: ["old-level"] },
    { id: "old-level", title: "", chapterIds: [] },
  ]);
  await (await loadPage()).initDatabase();
  expect((await appDatabase.courses.get("spellingTool"))?.title).toBe("Old");

  await appDatabase.meta.put({ key: "spellingToolContentVersion", version: 5 });
  await (await loadPage()).initDatabase();
  expect(await appDatabase.courses.toArray()).toMatchObject([
    { id: "other" },
    { title: "Learn Spellings" },
  ]);
  expect(await appDatabase.modules.bulkGet(["old-topic", "old-level"])).toEqual([
    undefined,
    undefined,
  ]);
  expect(
    (await appDatabase.exercises.get("exercise10-self-evaluation"))?.data.custom?.orderIndex,
  ).toBe(9);
});

test("a failed start-up is run again by the next call", async () => {
  const { appDatabase, initDatabase } = await loadPage();
  vi.spyOn(appDatabase.exercises, "bulkPut").mockRejectedValueOnce(new Error("Disk full"));
  await expect(initDatabase()).rejects.toThrow("Disk full");
  await initDatabase();
  expect(await appDatabase.meta.get("courseSeed")).toMatchObject({
    status: "COMPLETED",
    version: 3,
  });
});
