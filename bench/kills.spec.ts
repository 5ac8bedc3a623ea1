import { setTimeout as pause } from "node:timers/promises";
import { expect, test } from "../e2e/support/program/fixtures.ts";
import type { Program } from "../e2e/support/program/program.ts";
import { QuizSteps, quizCourse } from "../e2e/support/steps/quiz.ts";
import { storedRows } from "../e2e/support/storedRows.ts";
import type { ProgressAction } from "../web/data/records/progress.ts";
import { recordFigure } from "./support/figures.ts";

const KILLS = 100;
const LONGEST_LIFE_MS = 1200;

test.use({ serverOptions: quizCourse(KILLS * 4) });

/** Runs in the page: answers question after question, far faster than a learner could. */
function keepAnswering(): void {
  const pressAlt = (key: string) =>
    document.body.dispatchEvent(new KeyboardEvent("keydown", { key, altKey: true, bubbles: true }));
  setInterval(() => {
    const dialogButtons = document.querySelectorAll<HTMLElement>('[role="dialog"] button');
    const next = [...dialogButtons].find(({ textContent }) => textContent?.includes("Next"));
    const option = document.querySelector<HTMLInputElement>('input[type="radio"]:enabled');
    if (next) next.click();
    else if (!option) pressAlt("n");
    else if (option.checked) pressAlt("s");
    else option.click();
  }, 100);
}

async function storedAnswers(program: Program): Promise<string[]> {
  const actions = await program.main.evaluate(
    storedRows<ProgressAction>,
    "userProgressActionsByMode",
  );
  return actions.filter(({ type }) => type === "EXERCISE_COMPLETE").map(({ id }) => id);
}

/** Gives the answers that were stored when the page last reported. */
async function answerUntilKilled(program: Program): Promise<string[]> {
  let stored = await storedAnswers(program);
  await program.main.evaluate(keepAnswering);
  const watching = (async () => {
    for (;;) stored = await storedAnswers(program);
  })().catch(() => {});
  await pause(Math.random() * LONGEST_LIFE_MS);
  process.kill(-program.pid, "SIGKILL");
  await watching;
  return stored;
}

test("killing the program at random moments of a chapter loses no answer", async ({ program }) => {
  test.setTimeout(KILLS * 30_000);
  const quiz = new QuizSteps(program);
  await program.startAs("learner");
  await quiz.begin();
  await quiz.answer();
  await quiz.goOnTo(2);

  let lost = 0;
  for (let kill = 0; kill < KILLS; kill++) {
    const before = await answerUntilKilled(program);
    await program.start();
    await quiz.resume({ mayStopAtOverview: true });
    const after = await storedAnswers(program);
    lost += before.filter((id) => !after.includes(id)).length;
  }
  const answered = (await storedAnswers(program)).length;
  recordFigure(`Answers lost, of ${answered}, in ${KILLS} kills and restarts`, lost, "", 0);
  expect(answered).toBeGreaterThan(KILLS / 4);
  expect(lost).toBe(0);
});
