import { expect } from "vitest";
import type { AttemptSnapshot } from "@/data/records/attempt";
import { COURSE_ID, nextMoment, scoresOnServer } from "./course.ts";
import { type Device, SOUND_NETWORK } from "./device.ts";
import { test } from "./fixtures.ts";

test("answers given offline reach a second device, with the same score", async ({
  home,
  school,
}) => {
  await home.signIn("learner");
  home.navigator.onLine = false;
  await home.answer("a1", 1);
  await home.answer("b2", 0);
  await home.sync();
  home.navigator.onLine = true;
  await home.sync();

  await school.signIn("learner");
  const results = { scores: { a1: 1, b2: 0 }, total: 1, completed: 2 };
  expect(await school.results()).toEqual(results);
  expect(await home.results()).toEqual(results);
  expect(school.actor.getSnapshot().context.progress?.actions[0]).toMatchObject({
    timestamp: expect.any(Date),
    data: { exercise: { question: "Type a1", hierarchy: { chapterId: "a" } } },
  });
});

test("an answer changed during its upload goes again", async ({ home, server }) => {
  await home.signIn("learner");
  await home.answer("a1", 0);
  const reply = home.holdReply("/user-progress-actions/sync");
  const upload = home.upload();
  await reply.reached;
  await home.answer("a1", 1);
  reply.release();
  await upload;

  await home.sync();
  expect(await scoresOnServer(server, await server.tokenFor("learner"))).toEqual({ a1: 1 });
  expect(await home.results()).toEqual({ scores: { a1: 1 }, total: 1, completed: 1 });
});

test.for(["still pending", "already uploaded"])(
  "a slow pull does not delete an answer that is %s",
  async (state, { home, school }) => {
    await home.signIn("learner");
    await school.signIn("learner");
    await school.answer("b1", 1);
    await school.upload();
    const reply = home.holdReply("/user-progress-actions/get");
    const pull = home.data.syncProgressDownstream();
    await reply.reached;
    await home.answer("a1", 1);
    if (state === "already uploaded") await home.upload();
    reply.release();
    await pull;
    expect((await home.results()).scores).toEqual({ a1: 1 });

    await home.sync();
    expect(await home.results()).toEqual({ scores: { a1: 1, b1: 1 }, total: 2, completed: 2 });
  },
);

test("totals that lag behind the answers on the server are corrected", async ({ home }) => {
  await home.signIn("learner");
  await home.answer("a1", 1);
  home.network = async (url, send) => {
    const answer = await (await send()).json();
    if (url.includes("/user-progress-stats/get") && answer.data)
      answer.data.course.currentScore = 0;
    return Response.json(answer);
  };
  await home.sync();
  expect((await home.results()).total).toBe(1);
});

test("two accounts on one device keep their own unsent answers to the same exercise", async ({
  home,
  server,
}) => {
  await home.signIn("learner");
  home.navigator.onLine = false;
  await home.answer("a1", 1);
  await home.send({ type: "LOGOUT" });
  home.navigator.onLine = true;

  await home.signIn("creator");
  expect((await home.results()).scores).toEqual({});
  await home.answer("a1", 0);
  await home.send({ type: "LOGOUT" });

  await home.signIn("learner");
  expect(await home.results()).toEqual({ scores: { a1: 1 }, total: 1, completed: 1 });
  expect(await scoresOnServer(server, await server.tokenFor("learner"))).toEqual({ a1: 1 });
  expect(await scoresOnServer(server, await server.tokenFor("creator"))).toEqual({ a1: 0 });
});

test("a token revoked during an upload ends the sign-in once, and the failed rows go later", async ({
  home,
  server,
}) => {
  await home.signIn("learner");
  await home.answer("a1", 1);
  await home.answer("a2", 1, "test");
  const revoked = home.token ?? "";
  // The other requests of the run go out meanwhile, some before the revocation and some after.
  home.network = async (url, send) => {
    if (url.includes("/user-progress-actions/sync")) {
      home.network = SOUND_NETWORK;
      await server.call("POST", "/auth/logout", { token: revoked, body: {} });
    }
    return send();
  };
  await home.upload();
  expect(home.sessionExpiries).toHaveLength(1);
  expect(home.token).toBeNull();
  expect(home.actor.getSnapshot()).toMatchObject({
    value: "unauthenticated",
    context: { error: "Please log in" },
  });

  await home.signIn("learner");
  const token = await server.tokenFor("learner");
  expect(await scoresOnServer(server, token)).toEqual({ a1: 1 });
  expect(await scoresOnServer(server, token, "test")).toEqual({ a2: 1 });
});

test("a web page that answers in the server's place does not count as an upload", async ({
  home,
  server,
}) => {
  await home.signIn("learner");
  await home.answer("a1", 1);
  home.network = async () => new Response("<html>Sign in to this network</html>");
  await home.upload();
  home.network = SOUND_NETWORK;
  await home.upload();
  expect(await scoresOnServer(server, await server.tokenFor("learner"))).toEqual({ a1: 1 });
});

function resetCourse(device: Device) {
  return device.send({
    type: "ADD_USER_ACTION",
    action: { id: COURSE_ID, type: "COURSE_RESET", courseId: COURSE_ID, timestamp: nextMoment() },
  });
}

test("a course reset clears every device, but not what was answered after it", async ({
  home,
  school,
}) => {
  await home.signIn("learner");
  await home.answer("a1", 1);
  await home.upload();
  await school.signIn("learner");

  await resetCourse(home);
  expect(home.actor.getSnapshot()).toMatchObject({
    value: "authenticated",
    context: {
      progress: { actions: [] },
      user: { customProps: { tovali: { enrolledCourses: [] } } },
    },
  });
  await home.answer("b1", 1, "test");
  await home.upload();
  expect(await home.data.appDatabase.userProgressActionsByMode.toArray()).toMatchObject([
    { id: "b1" },
  ]);

  await school.sync();
  expect(await school.results()).toEqual({ scores: {}, total: 0, completed: 0 });
  expect((await school.results("test")).scores).toEqual({ b1: 1 });
});

test("a re-seed loses no totals, uploaded or not", async ({ home }) => {
  await home.signIn("learner");
  await home.answer("a1", 1);
  await home.sync();
  home.navigator.onLine = false;
  await home.answer("a2", 1, "test");
  await home.data.appDatabase.exercises.delete("b3");
  await home.restart();
  expect(await home.data.fetchCourses()).toMatchObject([{ id: "spellingTool" }]);
  expect((await home.results("test")).total).toBe(1);

  home.navigator.onLine = true;
  await home.sync();
  expect((await home.results()).total).toBe(1);
});

function finishAttempt(device: Device, day: number) {
  const snapshot = {
    attemptId: `day-${day}`,
    userId: device.user?.id,
    courseId: COURSE_ID,
    chapterId: "a",
    mode: "test",
    completedAt: `2020-01-0${day}T10:00:00.000Z`,
  };
  return device.data.saveAttemptHistory(snapshot as AttemptSnapshot);
}

test("every attempt reaches the server, and each device keeps the three newest", async ({
  home,
  school,
  server,
}) => {
  await home.signIn("learner");
  for (const day of [2, 4, 1, 3]) await finishAttempt(home, day);
  await home.upload();
  expect(
    await server.call("GET", "/attempt-history/sync", { token: home.token ?? "" }),
  ).toHaveProperty("data.length", 4);

  await school.signIn("learner");
  for (const device of [home, school]) {
    expect(await device.data.appDatabase.attemptHistory.toArray()).toMatchObject(
      [2, 3, 4].map((day) => ({
        attemptId: `day-${day}`,
        userId: home.user?.id,
        syncStatus: "synced",
      })),
    );
  }
});

test("a pull does not bring back the attempts of a reset that is not uploaded yet", async ({
  home,
}) => {
  await home.signIn("learner");
  await finishAttempt(home, 1);
  await home.upload();
  await resetCourse(home);
  await home.data.syncProgressDownstream();
  await home.sync();
  expect(await home.data.appDatabase.attemptHistory.toArray()).toEqual([]);
});

test.for(["made", "uploaded"])(
  "attempts pulled while a reset is %s do not come back",
  async (state, { home }) => {
    await home.signIn("learner");
    await finishAttempt(home, 1);
    await home.upload();
    const reply = home.holdReply("/attempt-history/sync");
    const pull = home.data.syncProgressDownstream();
    await reply.reached;
    await resetCourse(home);
    if (state === "uploaded") await home.upload();
    reply.release();
    await pull;
    await home.sync();
    expect(await home.data.appDatabase.attemptHistory.toArray()).toEqual([]);
  },
);
