import { existsSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import type { AppDriver } from "../../support/appDriver.ts";
import { expect, test } from "../../support/fixtures.ts";
import { coursePageHeading } from "../../support/steps/catalog.ts";
import { ExerciseSteps } from "../../support/steps/exercises.ts";
import { importExercises, openQuestionsEditor } from "../../support/steps/questions.ts";
import {
  chapterCard,
  confirmCreation,
  expectView,
  fillChapter,
  saveOneModule,
  startNewCourse,
  storedCourse,
} from "../../support/steps/wizard.ts";
import { storedRows } from "../../support/storedRows.ts";

const TITLE = "Spreadsheets";
const RECORDED = [
  "userProgressActionsByMode",
  "userProgressStatsByMode",
  "chapterLearnSessions",
  "attemptHistory",
];

const button = (page: Page, name: string) => page.getByRole("button", { name });

async function openOverview(app: AppDriver, page: Page) {
  await expectView(page, "Course Management");
  const row = page.getByRole("row", { name: TITLE });
  await app.activate(row.getByRole("button", { name: "Row actions" }));
  await expect(page.getByRole("menuitem", { name: "Edit Course" })).toBeFocused();
  await app.press("Enter");
  await app.hears(`Edit overview loaded for course ${TITLE}`);
  await expectView(page, `Edit Course. ${TITLE}`);
}

test.use({ serverOptions: { courses: [] } });

test("a course goes from the template through preview and review to a learner's marks", async ({
  app,
  page,
  server,
  shell,
}) => {
  test.slow();
  const player = new ExerciseSteps(page, app);

  await test.step("the creator imports the questions and creates the course", async () => {
    await startNewCourse(app, page, TITLE);
    await saveOneModule(app, page);
    await fillChapter(app, chapterCard(page, 1), "Workbooks", "Basics");
    await openQuestionsEditor(app, page);
    await importExercises(app, page);
    await app.press("Alt+s");
    await expectView(page, "Chapters");
    await confirmCreation(app, page);
    await openOverview(app, page);
    await expect(page.getByText("Study Material: 1, Questions: 8")).toBeAttached();
  });
  const { course } = await storedCourse(server, TITLE);

  await test.step("a preview leaves nothing behind", async () => {
    await app.activate(button(page, "Preview as learner"));
    await expect(coursePageHeading(page, TITLE)).toBeFocused();
    await app.expectAccessible("preview-course");
    await player.openChapter("Workbooks");
    await player.start("Learn");
    await player.choose("A file containing one or more worksheets");
    await player.submitRight();
    await player.expectOnQuestion(2);
    await app.activate(button(page, "Exit preview"));
    await app.activate(button(page, "Pause & Exit"));
    await expectView(page, `Edit Course. ${TITLE}`);
    await expect(page.getByRole("region", { name: "Preview mode" })).toBeHidden();

    await expect
      .poll(() => page.evaluate(storedRows, "courses"))
      .not.toContainEqual(expect.objectContaining({ id: course.id }));
    for (const table of RECORDED) expect(await page.evaluate(storedRows, table), table).toEqual([]);
    await expect
      .poll(() => existsSync(join(shell.folder("appLocalData"), "courses", course.id)))
      .toBe(false);
  });

  await test.step("the creator submits it and the reviewer approves it", async () => {
    await app.activate(button(page, "Submit for review"));
    await app.hears("Sent for review.");
    await expect(page.getByText("With a reviewer.")).toBeFocused();
    await app.expectAccessible("overview-in-review");

    await app.startAs("reviewer", "/course-creator/course-management");
    await openOverview(app, page);
    await app.activate(button(page, "Mark as reviewed"));
    await app.hears("Marked as reviewed.");
    await expect(page.getByText("Reviewed — ready to publish.")).toBeFocused();
  });

  await test.step("a learner earns the marks that the template set", async () => {
    async function attemptWith(...keys: string[]) {
      shell.answer("plugin:key-listener|get_recorded_keys_with_timestamps", () =>
        keys.map((key) => ({ key, timestamp: 0 })),
      );
      await app.press("Alt+Enter");
      await expect(button(page, "Submit Answer")).toBeEnabled();
    }
    const answers = [
      () => player.choose("A file containing one or more worksheets"),
      () => player.choose("False"),
      () =>
        attemptWith(
          "Alt+F",
          ..."E . G . Space Shift+S A L E S Space Shift+R E P O R T".split(" "),
          "Ctrl+S",
        ),
      () => player.tick(".xlsx", ".xls", ".csv"),
      () => player.type("Ctrl+S"),
      () => player.choose("250").then(() => attemptWith()),
      () => attemptWith(),
      () => player.type("1"),
    ];
    shell.answer("enumerate_desktop_items", () => [{ name: "Bin" }, { name: "Notes" }]);

    await app.startAs("learner");
    await player.openCourse(TITLE);
    await player.openChapter("Workbooks");
    await player.start("Test");
    for (const [index, answer] of answers.entries()) {
      if (index > 0) await player.expectOnQuestion(index + 1);
      await answer();
      await app.press("Alt+s");
    }
    await player.leaveDialog("Finish exercise", "Yes, Finish Exercise");
    await expectView(page, "Score");
    await expect(page.getByTestId("result-kpi-cards").getByRole("paragraph")).toContainText([
      "Achieved Score 40",
      "Total Score 40",
      "Total Questions 8",
      "Non-validated Questions 1",
      "Wrong Answers 0",
    ]);
  });
});
