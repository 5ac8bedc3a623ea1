import type { Page } from "@playwright/test";
import type { ProgressAction } from "../../web/data/records/progress.ts";
import { shortAnswer } from "../support/courseFixture.ts";
import { test as base, expect } from "../support/fixtures.ts";
import { ExerciseSteps } from "../support/steps/exercises.ts";
import { storedRows } from "../support/storedRows.ts";

const test = base.extend<{ player: ExerciseSteps }>({
  player: async ({ page, app }, use) => {
    await app.startAs("learner");
    await use(new ExerciseSteps(page, app));
  },
});

async function startHomeRow(player: ExerciseSteps, mode: "Learn" | "Test") {
  await player.openCourse("Computer Basics");
  await player.openChapter("The home row");
  await player.start(mode);
}

const storedActions = (page: Page) =>
  page.evaluate(storedRows<ProgressAction>, "userProgressActionsByMode");

/** What has been recorded as complete, as "id mode" and the score. */
async function completions(page: Page): Promise<string[]> {
  return (await storedActions(page))
    .filter(({ type }) => type === "EXERCISE_COMPLETE" || type === "CHAPTER_COMPLETE")
    .map(({ id, mode, data }) => `${id} ${mode} ${data?.score ?? ""}`.trim())
    .sort();
}

test("learn: the third wrong try reveals the answer and locks the question", async ({
  player,
  app,
  page,
}) => {
  await startHomeRow(player, "Learn");
  await expect(page).toHaveTitle("Exercise (Learn Mode) — The home row");
  await app.expectAccessible("exercise-learn");

  for (const used of [1, 2]) {
    await player.choose("G and H");
    await app.press("Alt+s");
    const feedback = await player.dialog("Wrong Answer");
    await expect(feedback).toContainText(`Attempts ${used} of 3 used`);
    await expect(feedback).not.toContainText("F and J");
    await app.press("Escape", "Alt+f");
    await player.leaveDialog("Wrong Answer", "Try Again");
    await player.expectOnQuestion(1);
    await expect(page.getByRole("radio", { checked: true })).toHaveCount(0);
  }
  await player.choose("A and L");
  await app.press("Alt+s");
  await expect(await player.dialog("Wrong Answer")).toContainText(
    /A and L.*The correct answer is.*F and J.*Explanation.*index fingers/,
  );
  await app.expectAccessible("exercise-feedback");
  await player.leaveDialog("Wrong Answer", "Next Question");
  await player.expectOnQuestion(2);

  await app.press("Alt+p");
  await player.expectOnQuestion(1);
  await app.hears("This question was answered incorrectly.");
  await expect(page.getByRole("radio", { name: "A and L", checked: true })).toBeDisabled();
  await expect(page.getByRole("button", { name: "Submit Answer, shortcut Alt+S" })).toBeDisabled();
  await app.expectAccessible("exercise-locked");
  await expect.poll(() => completions(page)).toEqual(["home-row-bumps learn 0"]);

  const heard = app.spoken.length;
  const clock = page.getByText(/^Time taken/);
  await expect(clock).not.toHaveText(await clock.innerText());
  await player.expectOnQuestion(1);
  expect(app.spoken.slice(heard).filter((words) => /\d:\d\d/.test(words))).toEqual([]);
});

test("learn: a paused session comes back as it was left, without the time away", async ({
  player,
  app,
  page,
}) => {
  await startHomeRow(player, "Learn");
  await player.choose("F and J");
  await player.submitRight();
  await player.expectOnQuestion(2);
  await player.choose("True");
  await player.submitRight();
  await player.expectOnQuestion(3);

  await app.press("Alt+b");
  await player.dialog("Go back");
  await app.expectAccessible("exercise-leave");
  await app.press("Alt+o", "Escape");
  await player.expectOnQuestion(3);

  // A navigation that no exercise control started is held up as well.
  await app.activate(page.getByRole("link", { name: "Profile Settings" }));
  await player.leaveDialog("Go back", "Pause & Exit");
  await expect(page).toHaveURL(/#\/profile$/);
  await expect.poll(() => completions(page)).toHaveLength(2);
  const recorded = (await storedActions(page)).filter(({ type }) => type === "EXERCISE_COMPLETE");

  await page.clock.setSystemTime(Date.now() + 3_600_000);
  await app.start();
  await startHomeRow(player, "Learn");
  await expect(player.card()).toHaveAccessibleName(/^Question 3 of 5/);
  await expect(page.getByText(/^Time taken/)).toHaveText(/Time taken 00:0/);

  await player.tick("D", "A");
  await app.expectAccessible("exercise-multiple");
  await player.submitRight();
  await expect.poll(() => completions(page)).toHaveLength(3);
  const stamps = (await storedActions(page)).map(({ timestamp }) => timestamp);
  expect(stamps).toEqual(expect.arrayContaining(recorded.map(({ timestamp }) => timestamp)));
});

test("learn: a second attempt improves a score, also after a pause", async ({
  player,
  app,
  page,
}) => {
  await startHomeRow(player, "Learn");
  for (const _ of [1, 2]) {
    await player.choose("G and H");
    await app.press("Alt+s");
    await player.leaveDialog("Wrong Answer", "Try Again");
    await player.expectOnQuestion(1);
  }
  await player.choose("G and H");
  await app.press("Alt+s");
  await player.leaveDialog("Wrong Answer", "Next Question");
  await player.expectOnQuestion(2);
  await app.press("Alt+f");
  await player.leaveDialog("Finish exercise", "Finish & Check Results");
  await expect(page.getByRole("heading", { name: "Score" })).toBeFocused();
  await app.press("Alt+b");

  await player.start("Learn");
  await app.press("Alt+b");
  await player.leaveDialog("Go back", "Pause & Exit");
  await player.start("Learn");
  await player.choose("F and J");
  await player.submitRight();
  await expect.poll(() => completions(page)).toContain("home-row-bumps learn 1");
});

test("learn: two skipped questions are answered in their review", async ({ player, app, page }) => {
  const notice = page.getByRole("status").filter({ hasText: "has been skipped" });
  async function skipTo(question: number) {
    await app.press("Alt+o");
    await expect(notice).toBeFocused();
    await app.press("Escape");
    await player.expectOnQuestion(question);
  }

  await startHomeRow(player, "Learn");
  await skipTo(2);
  await player.choose("True");
  await player.submitRight();
  await player.expectOnQuestion(3);
  await player.tick("A", "D");
  await player.submitRight();
  await player.expectOnQuestion(4);
  await skipTo(5);

  await app.press("Alt+Shift+O");
  await player.expectOnQuestion(1);
  await app.hears(/Skipped Questions\s*Question 1 of 2/);
  await expect(
    page.getByRole("heading", { name: "Exercise. Back to all questions" }),
  ).toBeVisible();
  await app.expectAccessible("exercise-review");
  await player.choose("F and J");
  await player.submitRight();
  await player.expectOnQuestion(4);
  await player.type(" j");
  await app.press("Enter");
  await player.leaveDialog("Correct Answer", "Go to all question");

  await player.expectOnQuestion(5);
  await player.choose("Feel for the bumps on F and J");
  await player.submitRight("View results");
  await expect(page).toHaveURL(/#\/score$/);
  expect(await completions(page)).toHaveLength(5);
});

test("test: one answer each, no verdicts, and the attempt is counted once", async ({
  player,
  app,
  page,
}) => {
  await startHomeRow(player, "Test");
  await expect(page.getByRole("button", { name: "View resources" })).toHaveCount(0);
  await player.choose("G and H");
  await app.press("Alt+s");
  await app.hears("Answer submitted. Moving to next question.");
  await player.expectOnQuestion(2);

  await app.press("Alt+b");
  await expect(await player.dialog("Go back")).toContainText("will not save your progress");
  await player.leaveDialog("Go back", "Yes, Go Back");
  await player.start("Test");
  await expect(player.card()).toHaveAccessibleName(/^Question 1 of 5/);

  await player.choose("F and J");
  await app.press("Alt+s");
  await player.expectOnQuestion(2);
  for (const next of [3, 4, 5]) {
    await app.press("Alt+o");
    await expect(player.card(new RegExp(`Question ${next} of`))).toBeVisible();
  }
  await expect(page.getByRole("status").filter({ hasText: "has been skipped" })).toBeFocused();
  await app.expectAccessible("exercise-test");
  await app.press("Escape", "Alt+o");
  await player.leaveDialog("Skip last question", "Cancel");

  await player.choose("Restart the computer");
  await app.press("Alt+s");
  await app.hears("You are on the last question. Finish exercise confirmation opened.");
  await expect(await player.dialog("Finish exercise")).toHaveAccessibleDescription(
    /^You still have not answered 3 questions\./,
  );
  await app.expectAccessible("exercise-finish");
  // The option that opened the dialog is disabled now and cannot take the focus back.
  await app.press("Escape");
  await player.expectOnQuestion(5);

  await app.press("Alt+f");
  await player.leaveDialog("Finish exercise", "Yes, Finish Exercise");
  await expect(page).toHaveURL(/#\/score$/);
  expect(await completions(page)).toEqual(
    expect.arrayContaining(["home-row test", "home-row-bumps test 1", "home-row-lost test 0"]),
  );
  await expect
    .poll(async () => JSON.stringify(await page.evaluate(storedRows, "user")))
    .toContain('"home-row":{"learn":0,"test":1}');
});

test("test: what cannot be stored is told, and stored later", async ({ player, app, page }) => {
  await startHomeRow(player, "Test");
  const disk = await page.evaluateHandle(() => {
    const { put } = IDBObjectStore.prototype;
    const disk = { isFull: true };
    IDBObjectStore.prototype.put = function (row, key) {
      if (disk.isFull && row?.type?.endsWith("_COMPLETE")) throw new Error("The disk is full");
      return put.call(this, row, key);
    };
    return disk;
  });
  await player.choose("F and J");
  await app.press("Alt+s");
  await app.hears("Your last answer could not be added to your progress.");
  await player.expectOnQuestion(2);
  await app.press("Alt+f");
  await player.leaveDialog("Finish exercise", "Yes, Finish Exercise");
  await app.hears("Your result could not be saved.");

  await disk.evaluate((state) => Object.assign(state, { isFull: false }));
  await player.choose("True");
  await app.press("Alt+s");
  await player.expectOnQuestion(3);
  await app.press("Alt+f");
  await player.leaveDialog("Finish exercise", "Yes, Finish Exercise");
  await expect(page.getByText("Correct Answers 2")).toBeAttached();
  expect(await completions(page)).toContain("home-row-bumps test 1");
});

test("resources: each Escape closes one layer, and the card gets the focus back", async ({
  player,
  app,
  page,
}) => {
  await startHomeRow(player, "Learn");
  await app.press("Alt+v");
  const drawer = page.getByRole("dialog", { name: "Resources" });
  await expect(drawer.getByRole("region", { name: "Resources" })).toBeVisible();
  await app.expectAccessible("resources");

  await app.press("Control+1");
  const video = page.getByRole("dialog", { name: "Video player" });
  await expect(video.locator("video")).toHaveJSProperty("paused", false);
  await app.press("Escape");
  await expect(video).toBeHidden();
  await expect(drawer.and(page.locator(":focus-within"))).toBeVisible();

  await app.press("Escape");
  await expect(drawer).toBeHidden();
  await player.expectOnQuestion(1);
});

test.describe("a chapter without content", () => {
  const chapter = (id: string, answer: string) => ({
    id,
    name: `Chapter ${id}`,
    subModuleId: "words",
    exercises: [1, 2].map((n) => shortAnswer(`${id}-${n}`, `Type ${answer}.`, answer)),
  });
  const materials = [{ title: "Notes", notes: "Read this first." }];
  const chapters = [{ ...chapter("one", "cat"), materials }, chapter("two", "dog")];
  const modules = [{ id: "words", name: "Words" }];
  test.use({ serverOptions: { courses: [{ id: "pets", courseName: "Pets", modules, chapters }] } });

  test("counts its first answer after another chapter was finished, and can be left", async ({
    player,
    app,
    page,
  }) => {
    await player.openCourse("Pets");
    await player.openChapter("Chapter one");
    await player.start("Test");
    await app.press("Alt+f");
    await player.leaveDialog("Finish exercise", "Yes, Finish Exercise");
    await expect(page.getByRole("heading", { name: "Score" })).toBeFocused();

    await app.activate(page.getByRole("button", { name: "Go to Next Chapter" }));
    await player.expectStarted("Learn");
    await player.type("dog");
    await player.submitRight();
    await expect.poll(() => completions(page)).toContain("two-1 learn 1");

    await player.expectOnQuestion(2);
    await app.press("Alt+b");
    await player.leaveDialog("Go back", "Pause & Exit");
    await expect(page).toHaveURL(/#\/course$/);
  });
});
