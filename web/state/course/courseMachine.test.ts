// @vitest-environment jsdom
import { beforeAll, describe, expect, test } from "vitest";
import { createActor, waitFor } from "xstate";
import { dispatchDataEvent } from "@/data/browser/dataEvents";
import { appDatabase } from "@/data/database/appDatabase";
import { initDatabase } from "@/data/database/initDatabase";
import type { CourseCompletion, CourseEvent } from "./courseContext";
import { CourseStateMachine } from "./courseMachine";
import { reloadAfterSync } from "./reloadAfterSync";

const chapter = (id: string, exerciseIds: string[], showScoreAtEnd = false) => ({
  id,
  title: id,
  exerciseIds,
  data: { showScoreAtEnd },
});
const exercise = (id: string) => ({
  id,
  question: id,
  data: { template: "text-answer", templateData: {} },
});

beforeAll(async () => {
  await initDatabase();
  await appDatabase.courses.bulkPut([
    { id: "plain", title: "Plain", moduleIds: ["root"] },
    { id: "templated", title: "Templated", moduleIds: ["root"], data: { template: "Own" } },
    { id: "broken", title: "Broken", moduleIds: ["both"] },
  ]);
  await appDatabase.modules.bulkPut([
    { id: "root", title: "Root", submoduleIds: ["sub"] },
    { id: "sub", title: "Sub", chapterIds: ["quiet", "scored"] },
    { id: "both", title: "Both", chapterIds: [], submoduleIds: [] },
  ]);
  await appDatabase.chapters.bulkPut([
    chapter("quiet", ["q1", "q2"]),
    chapter("scored", ["s1"], true),
  ]);
  await appDatabase.exercises.bulkPut(["q1", "q2", "s1"].map(exercise));
});

async function startMachine() {
  const actor = createActor(CourseStateMachine).start();
  const emitted: CourseCompletion[] = [];
  actor.on("*", (event) => emitted.push(event));
  const loaded = () =>
    waitFor(actor, ({ children }) =>
      Object.values(children).every((load) => load?.getSnapshot().status !== "active"),
    );
  /** Sends each event when the load before it has ended, and gives the last snapshot. */
  async function walk(...events: CourseEvent[]) {
    for (const event of events) {
      actor.send(event);
      await loaded();
    }
    return loaded();
  }
  await loaded();
  return { actor, emitted, walk };
}

const select = (level: "COURSE" | "MODULE" | "CHAPTER", id: string): CourseEvent => ({
  type: `SELECT_${level}`,
  id,
});
const START = { type: "START_EXERCISES" } as const;
const NEXT = { type: "NEXT" } as const;
const PREV = { type: "PREV" } as const;
const TO_SUB = [select("COURSE", "templated"), select("MODULE", "root"), select("MODULE", "sub")];

describe("an ordinary course", () => {
  test("opens any chapter directly and always ends on its score", async () => {
    const { walk } = await startMachine();
    const { context } = await walk(
      select("COURSE", "plain"),
      select("CHAPTER", "quiet"),
      START,
      NEXT,
    );
    expect(context.currentExercise).toMatchObject({
      id: "q2",
      hierarchy: { courseId: "plain", moduleIds: ["root", "sub"], chapterId: "quiet" },
    });
    expect((await walk(NEXT)).value).toBe("scoreShown");
    expect((await walk(select("CHAPTER", "scored"))).context.currentChildren).toMatchObject([
      { id: "s1" },
    ]);
  });

  test("a failed load gives its own message and drops the selection", async () => {
    const { walk } = await startMachine();
    expect(await walk(select("COURSE", "broken"))).toMatchObject({
      value: "error",
      context: {
        currentCourse: null,
        error: "A Module cannot have both chapterIds and submoduleIds",
      },
    });
    expect((await walk({ type: "RETRY" })).context.error).toBeNull();
  });

  test("a synchronisation reloads at once, but not under an exercise or its result", async () => {
    const { actor, walk } = await startMachine();
    const stop = reloadAfterSync(actor);
    await walk(select("COURSE", "plain"));
    dispatchDataEvent("courses-synced");
    expect((await walk()).value).toBe("idle");

    await walk(select("COURSE", "plain"), select("CHAPTER", "scored"), START);
    await appDatabase.courses.put({ id: "new", title: "New", moduleIds: [] });
    dispatchDataEvent("courses-synced");
    expect((await walk(NEXT)).value).toBe("scoreShown");
    const { context } = await walk({ type: "RESET_ALL" });
    expect(context.allCourses.map(({ id }) => id)).toContain("new");
    stop();
  });
});

describe("a template course", () => {
  test("is walked level by level, down and up", async () => {
    const { walk } = await startMachine();
    expect((await walk(select("COURSE", "templated"), select("CHAPTER", "quiet"))).value).toBe(
      "courseSelected",
    );
    const { context } = await walk(...TO_SUB, select("CHAPTER", "quiet"), START, PREV, PREV);
    expect(context).toMatchObject({
      parentModules: [{ id: "root" }],
      currentChildren: [{ id: "sub" }],
    });
    expect((await walk(PREV, PREV)).value).toBe("idle");
  });

  test("reports the chapter and then each enclosing module as completed", async () => {
    const { walk, emitted } = await startMachine();
    const complete = { type: "COMPLETE_MODULE", id: "sub" } as const;
    await walk(
      ...TO_SUB,
      select("CHAPTER", "quiet"),
      START,
      NEXT,
      NEXT,
      complete,
      complete,
      complete,
    );
    expect(emitted).toMatchObject([
      { type: "CHAPTER_COMPLETED", id: "quiet", moduleId: "sub", parentModuleIds: ["root", "sub"] },
      { type: "MODULE_COMPLETED", id: "sub" },
      { type: "MODULE_COMPLETED", id: "root" },
    ]);
  });

  test("leaving a chapter's score shows the module and reports the chapter", async () => {
    const { walk, emitted } = await startMachine();
    const shown = await walk(...TO_SUB, select("CHAPTER", "scored"), START, NEXT, NEXT);
    expect(shown.value).toBe("moduleSelected");
    expect(emitted).toMatchObject([{ type: "CHAPTER_COMPLETED", id: "scored" }]);
    expect(shown.can(NEXT)).toBe(true);
    expect((await walk(NEXT)).can(NEXT)).toBe(false);
  });

  test("a mixed walk follows each exercise to its chapter and ends on the course", async () => {
    const { walk } = await startMachine();
    const placed = (id: string, chapterId: string) => ({
      ...exercise(id),
      hierarchy: { courseId: "templated", moduleIds: ["root", "sub"], chapterId },
    });
    const exercises = [placed("s1", "scored"), placed("q2", "quiet")];
    const { context } = await walk(
      select("COURSE", "templated"),
      { type: "LOAD_MIXED_EXERCISES", exercises },
      NEXT,
    );
    expect(context).toMatchObject({
      currentChapter: { id: "quiet" },
      currentModule: { id: "sub" },
    });
    expect((await walk(NEXT)).value).toBe("courseSelected");

    const jumped = await walk({ type: "LOAD_ANY_CHAPTER", chapterId: "scored" }, START);
    expect(jumped.context.currentExercise).toEqual(exercises[0]);
  });
});
