import { once } from "node:events";
import { createServer } from "node:net";
import { shortAnswer } from "../support/courseFixture.ts";
import { expect, test } from "../support/program/fixtures.ts";
import { UpdateFeed } from "../support/program/updateFeed.ts";
import { PracticeSteps, practiceCourse } from "../support/steps/practice.ts";

test.use({ serverOptions: practiceCourse([shortAnswer("q", "One and one?", "2")]) });

test("closing asks first, and waits only a moment for a server that hangs", async ({
  program,
  desktop,
  server,
}) => {
  const practice = new PracticeSteps(program, desktop);
  await practice.begin("Learn");
  await server.stop();
  const neverAnswers = createServer((socket) => socket.on("error", () => {}).unref()).unref();
  await once(neverAnswers.listen(Number(new URL(server.address).port), "127.0.0.1"), "listening");
  await practice.answer("2", "Correct Answer");

  await program.press("Alt+F4");
  await program.hears("Close Application? dialog.");
  await program.tabTo("Exit Application");
  const confirmedAt = Date.now();
  await program.press("Enter");
  expect(await program.exited).toBe(0);
  const seconds = (Date.now() - confirmedAt) / 1000;
  expect(seconds).toBeGreaterThan(2.5);
  expect(seconds).toBeLessThan(10);
});

test("a newer version is offered, and a package that cannot be trusted is refused aloud", async ({
  program,
  desktop,
}) => {
  const feed = await UpdateFeed.open(desktop.home);
  feed.offer("99.0.0", "a package", await UpdateFeed.open(desktop.home));
  await program.startAs("learner", { env: feed.env });

  await program.hears("Update available. Version 99.0.0 is ready to install.");
  await program.shows(/Update Available.*New lessons/s);
  await program.activate("Install Update");
  await program.hears("Failed to install update. Please try again.");
});
