import { emailOf, PASSWORD } from "../support/localServer.ts";
import { expect, test } from "../support/program/fixtures.ts";

const COURSES = ["Computer Basics", "NVDA"];

test("a learner signs in by keys, and is still in after a restart without the server", async ({
  program,
  server,
}) => {
  await program.start();
  await program.shows("Welcome to Tovali");
  await expect.poll(() => program.main.focusedName()).toContain("Email or Phone");
  await program.typeInto("Email or Phone", emailOf("learner"));
  await program.typeInto("Password", PASSWORD);
  await program.press("Enter");
  await program.hears("Course Listing Page is loaded successfully");
  await expect.poll(() => program.main.focusedName()).toBe("Skip to main content");
  for (const course of COURSES) await program.shows(course);

  await program.quit();
  await server.stop();
  await program.start();
  for (const course of COURSES) await program.shows(course);
  expect([program.output, ...program.main.logged].join("\n")).not.toContain(PASSWORD);
});
