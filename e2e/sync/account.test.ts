import { expect } from "vitest";
import { emailOf, PASSWORD } from "../support/localServer.ts";
import { COURSE_ID } from "./course.ts";
import { test } from "./fixtures.ts";

const LEARNER = emailOf("learner");

test("a learner stays signed in, with the same courses, when the server is gone", async ({
  home,
  server,
}) => {
  await home.signIn("learner");
  const courses = await home.data.fetchCourses();
  expect(courses.map((course) => course.id)).toEqual(["spellingTool", COURSE_ID]);
  await server.stop();
  await home.restart();
  expect(home.actor.getSnapshot()).toMatchObject({
    value: "authenticated",
    context: { user: { email: LEARNER } },
  });
  expect(await home.data.fetchCourses()).toEqual(courses);
});

test("refusals are worded for the learner, and no secret is logged", async ({ home }) => {
  const error = () => home.actor.getSnapshot().context.error;
  await home.submitPassword("learner", "not my password");
  expect(error()).toBe("Invalid credentials");
  home.navigator.onLine = false;
  await home.restart();
  expect(error()).toBe("No cached user found and offline. Please connect to internet.");

  home.navigator.onLine = true;
  await home.signIn("learner");
  await home.answer("a1", 1);
  const log = JSON.stringify(home.logged);
  for (const secret of ["not my password", PASSWORD, home.token, home.user?.sessionId]) {
    expect(log).not.toContain(secret);
  }
});

test("edits made offline survive the next sign-in, but a local role does not", async ({
  home,
  school,
}) => {
  await home.signIn("learner");
  home.navigator.onLine = false;
  const tovali = { enrolledCourses: [COURSE_ID], role: "content_admin" };
  await home.data.editUser(home.user?.id ?? "", { name: "Asha", customProps: { tovali } });
  await home.send({
    type: "ADD_CUSTOM_DATA",
    courseId: "spellingTool",
    data: { userLevel: "Advance" },
  });
  await home.send({ type: "LOGOUT" });

  home.navigator.onLine = true;
  await home.signIn("learner");
  await school.signIn("learner");
  for (const device of [home, school]) {
    expect(device.user).toMatchObject({
      name: "Asha",
      customProps: { tovali: { role: "learner", spellingTool: { userLevel: "Advance" } } },
    });
  }
});

test("code requests are throttled, unless the last one failed", async ({ home, server }) => {
  await expect(home.data.codes.generateLoginOtp("nobody@tovali.test")).rejects.toThrow(
    "No account",
  );
  await home.data.codes.generateLoginOtp(LEARNER);
  await home.data.codes.generateVerificationOtp(LEARNER);
  const [code = "", ...others] = await server.codesSentTo(LEARNER);
  expect(others).toEqual([]);

  await home.data.verifyLoginOtp(LEARNER, code);
  await home.send({ type: "AUTHENTICATE_USER" });
  expect(home.user?.email).toBe(LEARNER);
});

test("a password can be reset with a code, changed and updated", async ({ home, server }) => {
  const { codes, passwords } = home.data;
  await codes.generatePasswordResetOtp(LEARNER);
  const [code = ""] = await server.codesSentTo(LEARNER);
  await codes.verifyPasswordResetOtp(LEARNER, code);
  await passwords.resetPassword(LEARNER, code, "second password");
  await home.submitPassword("learner", "second password");
  await passwords.changePassword("second password", "third password");
  await passwords.updatePassword("fourth password");
  await home.send({ type: "LOGOUT" });
  await home.submitPassword("learner", "fourth password");
  expect(home.user?.email).toBe(LEARNER);
});

test("an uploaded file is found again by its key", async ({ home }) => {
  await home.signIn("learner");
  const { media } = home.data;
  const { uploadUrl, key, contentType } = await media.generatePresignedUrl(
    "me.png",
    "profile-picture",
  );
  await media.uploadFileToPresignedUrl(new Blob(["portrait"]), uploadUrl, contentType);
  expect(await (await fetch(await media.getMediaUrl(key))).text()).toBe("portrait");
  await expect(media.getMediaUrl("../auth/getme/..")).rejects.toThrow();
});
