import type { ProgressAction } from "../../web/data/records/progress.ts";
import { expect, test } from "../support/program/fixtures.ts";
import type { Program } from "../support/program/program.ts";
import { QuizSteps, quizCourse } from "../support/steps/quiz.ts";
import { storedRows } from "../support/storedRows.ts";

test.use({ serverOptions: quizCourse(5) });

/** When each answer was recorded, in question order. Recording one again would change its time. */
async function recordedAnswers(program: Program): Promise<string[]> {
  const actions = await program.main.evaluate(
    storedRows<ProgressAction>,
    "userProgressActionsByMode",
  );
  return actions
    .filter(({ type }) => type === "EXERCISE_COMPLETE")
    .map(({ id, timestamp }) => `${id} ${timestamp}`);
}

async function secondsOnClock(program: Program): Promise<number> {
  const [, minutes, seconds] = /Time taken 00:(\d\d):(\d\d)/.exec(await program.main.text()) ?? [];
  return Number(minutes) * 60 + Number(seconds);
}

test("a paused session survives a restart, and an answer survives a kill", async ({ program }) => {
  const quiz = new QuizSteps(program);
  await program.startAs("learner");
  await quiz.begin();
  for (const next of [2, 3]) {
    await quiz.answer();
    await quiz.goOnTo(next);
  }
  await program.press("Alt+B");
  await quiz.expectFocusOn("Go back");
  await program.tabTo("Pause & Exit");
  const worked = await secondsOnClock(program);
  const beforePause = Date.now();
  await program.press("Enter");
  await quiz.expectFocusOn("Chapter Overview");
  const pausedAt = Date.now();
  const recorded = await recordedAnswers(program);
  expect(recorded).toHaveLength(2);

  await program.quit();
  await program.start();
  const absence = Date.now() - pausedAt;
  await quiz.resume();
  await program.shows("Question 3 of 5");
  const onClock = await secondsOnClock(program);
  expect(onClock).toBeGreaterThanOrEqual(worked);
  // The clock may have been up to a tick behind, and it drops fractions of a second.
  expect(onClock).toBeLessThanOrEqual(worked + 2 + (Date.now() - beforePause - absence) / 1000);
  expect(await recordedAnswers(program)).toEqual(recorded);

  await quiz.answer();
  // The database has the answer by now; local storage takes much longer to reach the disk.
  await expect.poll(() => recordedAnswers(program), { intervals: [10] }).toHaveLength(3);
  process.kill(-program.pid, "SIGKILL");
  await program.exited;
  await program.start();
  await quiz.resume();
  await program.shows("Question 3 of 5");
  expect(await program.main.text()).toContain("This question was answered correctly.");
  expect(await recordedAnswers(program)).toHaveLength(3);
});
