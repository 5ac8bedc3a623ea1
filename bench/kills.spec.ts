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

/**
 * Runs in the page: reports each question whose feedback dialog opens, as soon as it is drawn. An
 * opening dialog belongs to the question on the card, which cannot change while it is open.
 */
function reportFeedbackShown(recorder: number): void {
  const report = Reflect.get(window, "reportToTest");
  let lastDialog: Element | undefined;
  new MutationObserver(() => {
    const dialog = [...document.querySelectorAll('[role="dialog"]')].find((one) =>
      /^(Correct|Wrong) Answer$/.test(one.querySelector("h2")?.textContent?.trim() ?? ""),
    );
    if (!dialog || dialog === lastDialog) return;
    lastDialog = dialog;
    const card = document.querySelector("[data-question-focus]")?.textContent ?? "";
    const number = /Statement (\d+) is true/.exec(card)?.[1];
    if (number) report({ kind: "heard", recorder, payload: `statement-${number}` });
  }).observe(document.body, { childList: true, subtree: true });
}

async function storedAnswers(program: Program): Promise<string[]> {
  const actions = await program.main.evaluate(
    storedRows<ProgressAction>,
    "userProgressActionsByMode",
  );
  return actions.filter(({ type }) => type === "EXERCISE_COMPLETE").map(({ id }) => id);
}

/** Gives the answers that were stored when the page last reported. */
async function answerUntilKilled(program: Program, feedbackRecorder: number): Promise<string[]> {
  let stored = await storedAnswers(program);
  await program.main.evaluate(reportFeedbackShown, feedbackRecorder);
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
  const feedback = program.main.collect<string>();
  await program.startAs("learner");
  await quiz.begin();
  await quiz.answer();
  await quiz.goOnTo(2);

  let lostStored = 0;
  let lostShown = 0;
  let shown = 0;
  for (let kill = 0; kill < KILLS; kill++) {
    const before = await answerUntilKilled(program, feedback.recorder);
    await program.start();
    await quiz.resume({ mayStopAtOverview: true });
    const after = await storedAnswers(program);
    // The killed page's last reports have long arrived, and the new one has shown no feedback yet.
    const shownBefore = feedback.payloads.splice(0);
    lostStored += before.filter((id) => !after.includes(id)).length;
    lostShown += shownBefore.filter((id) => !after.includes(id)).length;
    shown += shownBefore.length;
  }
  const answered = (await storedAnswers(program)).length;
  const ofKills = `in ${KILLS} kills and restarts`;
  recordFigure(`Stored answers lost, of ${answered}, ${ofKills}`, lostStored, "", 0);
  recordFigure(
    `Answers lost after their feedback showed, of ${shown}, ${ofKills}`,
    lostShown,
    "",
    0,
  );
  expect(answered).toBeGreaterThan(KILLS / 4);
  expect(shown).toBeGreaterThan(KILLS / 4);
  expect({ lostStored, lostShown }).toEqual({ lostStored: 0, lostShown: 0 });
});
