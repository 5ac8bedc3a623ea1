import { beforeEach, expect, test, vi } from "vitest";
import { createActor, waitFor } from "xstate";
import { putContent } from "@/data/courses/contentRows";
import { toLocalCourseRecords } from "@/data/courses/toLocalCourseRecords";
import { appDatabase } from "@/data/database/appDatabase";
import { setPreviewCourseId } from "@/data/preview/previewFlag";
import { getProgressStats } from "@/data/progress/progressStats";
import type { LearningMode } from "@/data/records/learningMode";
import { courseBundle, emptyDatabase, stubShell } from "@/data/testing/dataLayerFixture";
import { addUser, getUser } from "@/data/users/userRows";
import type { UserWrite } from "./userContext";
import { type UserActor, UserStateMachine } from "./userMachine";
import { whenUserIdle } from "./whenUserIdle";

const courseId = "course";

let actor: UserActor;
let outcomes: string[];

function answer(id: string, score: number | undefined, mode: LearningMode = "learn"): UserWrite {
  const hierarchy = { courseId, moduleIds: ["course-module"], chapterId: "a" };
  const exercise = { id, question: "", data: { template: "", templateData: {} }, hierarchy };
  const action = { id, courseId, mode, timestamp: new Date(), data: { score, exercise } };
  return { type: "ADD_USER_ACTION", action: { ...action, type: "EXERCISE_COMPLETE" } };
}

const customData = (data: Record<string, unknown>): UserWrite => ({
  type: "ADD_CUSTOM_DATA",
  courseId,
  data,
});

function sendAll(...events: Parameters<UserActor["send"]>[0][]) {
  for (const event of events) actor.send(event);
  return whenUserIdle(actor);
}

async function restoreSessionOf(id: string) {
  await addUser({ id, isSessionActive: 1 });
  await sendAll({ type: "AUTHENTICATE_USER" });
}

beforeEach(async () => {
  vi.stubGlobal("navigator", { onLine: false });
  stubShell();
  setPreviewCourseId(null);
  await emptyDatabase();
  await putContent(toLocalCourseRecords([courseBundle(courseId, ["a", "b"])]));
  actor = createActor(UserStateMachine).start();
  outcomes = [];
  actor.on("*", ({ type, action }) => outcomes.push(`${type} ${action.id}`));
  await restoreSessionOf("asha");
});

test("writes sent at once are all stored, in order, and a repeat moves the score by the difference", async () => {
  const { value, context } = await sendAll(
    { type: "ENROLL_IN_COURSE", id: courseId },
    answer("a1", 5),
    customData({ level: 1, mode: "learn" }),
    customData({ level: 2 }),
    answer("a1", 8),
    answer("a2", 0),
    answer("a1", 3, "test"),
  );
  const earned = { currentScore: 8, exercisesCompleted: 2 };
  expect(value).toBe("enrolled");
  expect(outcomes).toEqual(["a1", "a1", "a2", "a1"].map((id) => `ACTION_STORED ${id}`));
  expect(context.user?.customProps?.tovali).toEqual({
    enrolledCourses: [courseId],
    course: { level: 2, mode: "learn" },
  });
  expect(context.progress).toMatchObject({
    stats: {
      course: { ...earned, maxScore: 40, totalExercises: 4 },
      modules: { "course-module": earned },
      chapters: { a: { ...earned, exerciseIds: ["a1", "a2"] }, b: { currentScore: 0 } },
    },
    testStats: { course: { currentScore: 3, exercisesCompleted: 1 } },
  });
});

test("a failure is seen by whoever waits, and the queue goes on", async () => {
  const failure = waitFor(actor, (snapshot) => snapshot.matches("enrolled"));
  const { context } = await sendAll(answer("a1", undefined), answer("a2", 4));
  expect((await failure).context.error).toBe("Invalid exercise data");
  expect(outcomes).toEqual(["ACTION_FAILED a1", "ACTION_STORED a2"]);
  expect(context).toMatchObject({
    error: null,
    progress: { stats: { course: { currentScore: 4 } } },
  });
});

test.for(["LOGOUT", "SESSION_EXPIRED"] as const)(
  "what is queued at %s is stored and counted for its sender",
  async (type) => {
    const left = await sendAll(answer("a1", 5), customData({ level: 1 }), answer("a2", 7), {
      type,
    });
    expect(left).toMatchObject({
      value: "unauthenticated",
      context: { user: null, progress: null },
    });

    await restoreSessionOf("bala");
    expect((await sendAll(answer("a1", 1))).context.progress).toMatchObject({
      actions: [{ id: "a1", userId: "bala" }],
      stats: { course: { currentScore: 1 } },
    });

    await sendAll({ type: "LOGOUT" });
    await restoreSessionOf("asha");
    expect(actor.getSnapshot().context.progress?.actions).toMatchObject([
      { data: { score: 5 } },
      { data: { score: 7 } },
    ]);
    expect(
      (await getProgressStats({ userId: "asha", courseId, mode: "learn" })).course.currentScore,
    ).toBe(12);
    expect((await getUser("asha"))?.customProps?.tovali).toEqual({ course: { level: 1 } });
  },
);

test("no write leads into a signed-in state without a user", async () => {
  const snapshot = await sendAll({ type: "LOGOUT" }, customData({ level: 1 }), answer("a1", 5));
  expect(snapshot.value).toBe("unauthenticated");
  expect((await sendAll(customData({ level: 1 }))).value).toBe("unauthenticated");
  expect(outcomes).toEqual(["ACTION_FAILED a1"]);
});

test("a reset empties the course, which must then be entered again", async () => {
  const { value, context } = await sendAll(
    { type: "ENROLL_IN_COURSE", id: courseId },
    answer("a1", 5),
    answer("a2", 3, "test"),
    customData({ level: 2 }),
    {
      type: "ADD_USER_ACTION",
      action: { type: "COURSE_RESET", id: courseId, courseId, timestamp: new Date() },
    },
  );
  const nothingEarned = { course: { currentScore: 0, exercisesCompleted: 0, maxScore: 40 } };
  expect(value).toBe("authenticated");
  expect(context.user?.customProps?.tovali).toEqual({ enrolledCourses: [], course: {} });
  expect(context.progress).toMatchObject({
    actions: [],
    stats: nothingEarned,
    testStats: nothingEarned,
  });
});

test("a preview stores nothing", async () => {
  setPreviewCourseId(courseId);
  await sendAll(
    { type: "ENROLL_IN_COURSE", id: courseId },
    answer("a1", 5),
    customData({ level: 1 }),
  );
  expect(await appDatabase.userProgressActionsByMode.count()).toBe(0);
  expect(await appDatabase.userProgressStatsByMode.count()).toBe(0);
  expect(await getUser("asha")).toEqual({ id: "asha", isSessionActive: 1 });
});
