import { expect, test } from "../../support/fixtures.ts";
import { SpellingSteps } from "../../support/steps/spelling.ts";

test("three misses reveal the answer, and Recent and Improvement list it", async ({
  app,
  page,
  server,
}) => {
  const spelling = new SpellingSteps(page, app);
  await spelling.beginOffline(server);
  await spelling.skipSelfEvaluation();
  await spelling.openLevel("Level Four", "Learn");
  await spelling.startChapter(1);
  const exercise = await spelling.atQuestion(1);
  await app.expectAccessible("spelling-learn");
  for (const words of ["Nice try!", "Not quite.", "correct answer is C, O, A, C, H."]) {
    await spelling.answer(exercise, false);
    await expect(spelling.feedback).toHaveAccessibleDescription(new RegExp(words));
    if (words.startsWith("correct")) await app.expectAccessible("spelling-feedback");
    await app.press("Alt+a");
    await spelling.atQuestion(1);
  }
  await app.press("Alt+h");
  await app.activate(
    page.getByRole("alertdialog").or(page.getByRole("dialog")).getByRole("button").last(),
  );

  await expect(spelling.button("module Education status is Incomplete")).toBeVisible();
  await app.press("Alt+r");
  await expect(page.getByRole("heading", { name: "Recent" })).toBeFocused();
  await expect(spelling.button("Continue")).toHaveAccessibleDescription(
    "Level Four Chapter 1 Exercise status 1/15",
  );
  await app.expectAccessible("spelling-recent");
  await app.press("Alt+o");
  await expect(spelling.button("Continue")).toHaveAccessibleDescription(
    "Level Four Exercises Exercises status Incorrect: 1",
  );
  await app.activate(spelling.button("Continue"));
  await spelling.answerAll(1, 1);
  await expect(spelling.button("Score: 5")).toBeVisible();
});

test("two learn chapters in a row both count", async ({ app, page, server }) => {
  const spelling = new SpellingSteps(page, app);
  const result = page.getByRole("region", { name: "Congratulations" });
  await spelling.beginOffline(server);
  await spelling.skipSelfEvaluation();
  await spelling.openLevel("Level one", "Learn");

  // The first question is skipped, and answered in the review that declining to finish starts.
  await spelling.startChapter(1);
  await spelling.atQuestion(1);
  await app.press("Alt+o");
  await spelling.answerAll(2, 12);
  await app.activate(spelling.button("Cancel"));
  await spelling.answerAll(1, 1);
  await expect(result).toBeFocused();
  await app.expectAccessible("spelling-learn-result");
  await app.press("Alt+Shift+C");

  // The second is broken off by a restart, and ends by itself with its last answer.
  await expect(spelling.content).toBeFocused();
  await spelling.startChapter(2);
  await spelling.answerAll(1, 3);
  await spelling.atQuestion(4);
  await spelling.restart();
  await app.activate(spelling.button("Recent"));
  await app.activate(spelling.button("Continue"));
  await spelling.answerAll(4, 14);
  const { data } = await spelling.atQuestion(15);
  await app.typeInto(page.getByRole("textbox"), String(data.templateData.correct));
  await app.press("Enter");
  await expect(result).toBeFocused();
  await app.press("Alt+Shift+C");

  await expect(spelling.content.getByText("100%", { exact: true })).toHaveCount(2);
  await app.press("Alt+r");
  await expect(page.getByRole("heading", { name: "No recent items are available." })).toBeFocused();
  expect(await spelling.storedData()).not.toHaveProperty("userLevel");
});
