import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { expect, test } from "../support/fixtures.ts";
import { ExerciseSteps } from "../support/steps/exercises.ts";

test("a finished test is scored, kept in the history and saved as a report", async ({
  app,
  page,
  shell,
}) => {
  const player = new ExerciseSteps(page, app);
  const button = (name: string | RegExp) => page.getByRole("button", { name });
  const heading = (name: string) => page.getByRole("heading", { name, level: 1 });

  await app.startAs("learner");
  await player.openCourse("Computer Basics");
  await player.openChapter("The home row");
  await player.start("Test");
  await player.choose("F and J");
  await app.press("Alt+s");
  await player.expectOnQuestion(2);
  await player.choose("False");
  await app.press("Alt+s");
  await player.expectOnQuestion(3);
  await player.tick("A", "D");
  await app.press("Alt+s");
  await player.expectOnQuestion(4);
  await app.press("Alt+f");
  await player.leaveDialog("Finish exercise", "Yes, Finish Exercise");

  await expect(heading("Score")).toBeFocused();
  await expect(page.getByText("Completed The home row chapter in Test Mode.")).toBeVisible();
  await expect(page.getByTestId("result-kpi-cards").getByRole("paragraph")).toHaveText([
    /^Time Taken \d/,
    "Achieved Score 3",
    "Total Score 6",
    "Total Questions 5",
    "Not Answered 2",
    "Non-validated Questions 0",
    "Correct Answers 2",
    "Wrong Answers 1",
  ]);
  await expect(page.getByRole("article")).toHaveText([
    /^Question 2\/5.*Your AnswerFalseCorrect Answer isTrueExplanation/,
    /^Question 4\/5.*Not answered/,
    /^Question 5\/5.*Not answered/,
  ]);
  await app.expectAccessible("results");

  // Leaving for the next chapter must not file this attempt under that one as well.
  await app.activate(button("Go to Next Chapter"));
  await expect(
    page.getByText("Reach and use any control with the keyboard.").first(),
  ).toBeVisible();

  await app.activate(page.getByRole("link", { name: "Attempt History" }));
  await expect(heading("Attempt History")).toBeFocused();
  await app.expectAccessible("history");
  await app.activate(button("View Attempts"));
  await expect(heading("Computer Basics")).toBeFocused();
  await expect(page.getByRole("main").getByRole("heading", { level: 3 })).toHaveText([
    "The home row",
  ]);
  await expect(page.getByText("No learn mode attempts yet.")).toBeVisible();
  await app.activate(button("Test Mode"));
  await expect(page.getByRole("cell", { name: "50%" })).toBeVisible();
  await app.expectAccessible("history-course");

  await app.activate(button(/^View$/));
  await expect(heading("The home row")).toBeFocused();
  await app.expectAccessible("history-attempt");
  await app.activate(button("Download PDF"));
  const report = join(shell.folder("download"), "Computer-Basics-The-home-row-test-result.pdf");
  await app.hears(`PDF saved to: ${report}`);
  execFileSync("qpdf", ["--check", report]);
  expect(execFileSync("pdftotext", [report, "-"]).toString()).toContain("Your score: 50%");

  await app.press("Alt+b");
  await expect(heading("Computer Basics")).toBeFocused();
});

test("an attempt that is not on this device says so", async ({ app, page }) => {
  await app.startAs("learner", "/attempt-history/result/unknown");
  await expect(page.getByRole("heading", { name: "Attempt not available offline" })).toBeFocused();
  await app.expectAccessible("history-missing");
  await app.activate(page.getByRole("button", { name: "Back to Attempt History" }));
  await expect(page.getByText("Complete a chapter exercise to see")).toBeVisible();
});
