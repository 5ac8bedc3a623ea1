import { expect } from "vitest";
import { draftFields } from "@/data/testing/draftFields";
import { COURSE_ID } from "./course.ts";
import type { Device } from "./device.ts";
import { test } from "./fixtures.ts";

function stopAt(device: Device, currentExerciseId: string, chapterId = "a"): void {
  device.data.drafts.saveChapterExerciseDraft(
    draftFields({ courseId: COURSE_ID, chapterId, currentExerciseId }),
  );
}

function resume(device: Device, chapterId = "a") {
  return device.data.drafts.loadChapterExerciseDraftForRestore(
    COURSE_ID,
    chapterId,
    device.user?.id ?? "",
  );
}

test("a chapter begun on one device is resumed on another, and stays finished", async ({
  home,
  school,
}) => {
  await home.signIn("learner");
  await home.answer("a1", 1);
  await home.answer("b1", 1);
  stopAt(home, "a2");
  await home.upload();

  await school.signIn("learner");
  expect(await resume(school)).toMatchObject({
    currentExerciseId: "a2",
    persistedProgressIds: ["a1"],
  });
  school.data.drafts.clearChapterExerciseDraft(COURSE_ID, "a", "learn");
  await school.sync();

  await home.sync();
  await home.restart();
  expect(await resume(home)).toBeNull();
  await home.upload();
  expect(
    await home.data.getLearnSessionFromServer({ id: home.user?.id ?? "" }, COURSE_ID, "a"),
  ).toBeUndefined();
});

test("a draft saved while the chapter's clearing is uploaded survives", async ({
  home,
  school,
}) => {
  await home.signIn("learner");
  home.data.drafts.clearChapterExerciseDraft(COURSE_ID, "a");
  const reply = home.holdReply("/user-learn-sessions/sync");
  const upload = home.upload();
  await reply.reached;
  stopAt(home, "a3");
  reply.release();
  await upload;
  await home.sync();

  await school.signIn("learner");
  expect(await resume(school)).toMatchObject({ currentExerciseId: "a3" });
});

test("two learners on one device each resume their own draft", async ({ home }) => {
  await home.signIn("learner");
  stopAt(home, "a2");
  await home.send({ type: "LOGOUT" });

  await home.signIn("creator");
  expect(await resume(home)).toBeNull();
  stopAt(home, "a3");
  await home.send({ type: "LOGOUT" });

  await home.restart();
  await home.submitPassword("learner");
  expect(await resume(home)).toMatchObject({ currentExerciseId: "a2" });
});

test("an upload that outlasts the sign-out does not go on under the next user", async ({
  home,
}) => {
  await home.signIn("learner");
  stopAt(home, "a2");
  stopAt(home, "b2", "b");
  const reply = home.holdReply("/user-learn-sessions/sync");
  const upload = home.upload();
  await reply.reached;
  await home.send({ type: "LOGOUT" });
  await home.signIn("creator");
  reply.release();
  await upload;

  await home.sync();
  expect(await resume(home, "b")).toBeNull();
});

test("a chapter finished on one device is not resumed on another that has begun others", async ({
  home,
  school,
}) => {
  await home.signIn("learner");
  stopAt(home, "a2");
  stopAt(home, "b2", "b");
  await home.upload();
  await school.signIn("learner");
  expect(await resume(school)).toMatchObject({ currentExerciseId: "a2" });

  home.data.drafts.clearChapterExerciseDraft(COURSE_ID, "a", "learn");
  await home.sync();
  await school.sync();
  await school.restart();
  expect(await resume(school)).toBeNull();
  expect(await resume(school, "b")).toMatchObject({ currentExerciseId: "b2" });
});
