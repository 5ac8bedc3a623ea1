import { expect, test } from "../../support/fixtures.ts";
import { SpellingSteps } from "../../support/steps/spelling.ts";
import { storedRows } from "../../support/storedRows.ts";

test("a perfect test raises the level and a poor one lowers it, once each", async ({
  app,
  page,
  server,
}) => {
  const spelling = new SpellingSteps(page, app);
  const result = page.getByRole("region", { name: "Congratulations" });
  await spelling.beginOffline(server);
  await spelling.skipSelfEvaluation();
  await spelling.openLevel("Level Four", "Test");
  await spelling.startChapter(1);
  await spelling.answerAll(1, 15);
  await expect(result).toBeFocused();
  await expect(result).toContainText('upgrading your level to "Intermediate"');
  await expect(result).toContainText("15 out of 15");

  await page.evaluate(() => location.assign("#/attempt-history"));
  await expect(spelling.button("View Attempts")).toBeVisible();
  await page.goBack();
  await expect(result).toContainText('upgrading your level to "Intermediate"');
  expect(await spelling.storedData()).toMatchObject({ userLevel: "Intermediate" });
  expect(await page.evaluate(storedRows, "attemptHistory")).toHaveLength(1);

  await app.press("Alt+Shift+C");
  await expect(spelling.button("Chapter 1 of Level Four Completed")).toBeVisible();
  await expect(spelling.content).toBeFocused();
  await app.expectAccessible("spelling-chapters");

  await spelling.startChapter(1);
  await spelling.atQuestion(1);
  await expect(spelling.button("option 1 of 4"), "a finished test is asked afresh").toBeEnabled();
  await app.press("Alt+b");
  await expect(spelling.content).toBeFocused();

  // A test that is left is taken up again from Recent, with its answers kept.
  await spelling.startChapter(2);
  await spelling.answer(await spelling.atQuestion(1), false);
  // Neither way out may drop an answer whose feedback is still open.
  await app.press("Alt+h", "Alt+b", "Alt+ArrowRight");
  await spelling.atQuestion(2);
  await app.press("Alt+h");
  await expect(spelling.button("module Education status is Incomplete")).toBeVisible();
  await app.press("Alt+r");
  await expect(spelling.button("Continue")).toHaveAccessibleDescription(
    "Level Four Chapter 2 Exercise status 1/15",
  );
  await app.activate(spelling.button("Continue"));
  await spelling.atQuestion(1);
  await expect(spelling.button(/, selected ,/)).toBeDisabled();
  await app.expectAccessible("spelling-choice");
  await app.activate(spelling.button("Go to Next Exercise"));
  await spelling.answerAll(2, 15, [2, 3, 4, 15]);
  await expect(result).toContainText('downgrading your level to "Beginner"');
  await expect(page.getByRole("row")).toHaveCount(6);
  await app.expectAccessible("spelling-test-result");
  await app.press("Alt+h");
  await expect(spelling.button("module Education")).toBeVisible();

  await app.start("/attempt-history");
  await app.activate(spelling.button("View Attempts"));
  const chapter = page.getByRole("region", { name: "Chapter 2" });
  await app.activate(chapter.getByRole("button", { name: "Test Mode" }));
  await app.activate(chapter.getByRole("button", { name: "View" }));
  await expect(result).toContainText("10 out of 15");
  await expect(spelling.content).not.toContainText("All Chapters");
  await app.expectAccessible("spelling-saved-result");
});
