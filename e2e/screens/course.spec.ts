import { readdir } from "node:fs/promises";
import type { ChapterExerciseDraft } from "../../web/data/records/learnDraft.ts";
import { type CourseFixture, shortAnswer } from "../support/courseFixture.ts";
import { expect, test } from "../support/fixtures.ts";
import {
  chapterButton,
  coursePageHeading,
  openChapter,
  openCourse,
} from "../support/steps/catalog.ts";
import { ExerciseSteps } from "../support/steps/exercises.ts";
import { storedRows } from "../support/storedRows.ts";

test.describe("the sample course", () => {
  test.beforeEach(async ({ app, page }) => {
    await app.startAs("learner");
    await openCourse(page, app, "Computer Basics");
  });

  test("the tree follows the arrow keys and F6 moves between the panes", async ({ app, page }) => {
    const item = (name: string) => page.getByRole("treeitem", { name });
    await app.tabTo(item("Keyboard basics (Module 1)"));
    await app.hears("Press Enter on a module or submodule to move focus");
    await app.press("ArrowRight", "ArrowDown", "Space", "ArrowDown");
    await expect(item("The home row (Chapter 1)")).toBeFocused();
    await expect(item("The home row")).toHaveAccessibleDescription("Status: Not started");
    await app.expectAccessible("course");

    await app.press("ArrowLeft", "ArrowDown", "ArrowDown", "ArrowRight");
    await expect(item("Getting around (Sub-module 2)")).toBeFocused();
    await expect(item("The home row")).toBeHidden();
    await app.press("ArrowDown", "Enter");
    await expect(chapterButton(page, "Moving the focus")).toBeFocused();

    const farButton = page.locator("[data-chapter-primary-action]").last();
    await app.tabTo(farButton);
    await app.press("F6");
    await expect(page.getByRole("treeitem").last()).toBeFocused();
    await expect(item("Getting around")).toBeHidden();
    await app.press("F6");
    await expect(farButton).toBeFocused();

    await page.setViewportSize({ width: 800, height: 600 });
    await app.expectAccessible("course-small");
  });

  test("on a chapter page the tree opens chapters and leads back to modules", async ({
    app,
    page,
  }) => {
    await openChapter(page, app, "Moving the focus");
    await app.press("F6");
    await expect(page.getByRole("treeitem", { name: "Moving the focus" })).toBeFocused();
    await app.press("ArrowDown", "Enter");
    await expect(page.getByRole("heading", { level: 1 })).toContainText("Chapter 2:");
    await expect(page.locator('[role="treeitem"][aria-current]')).toBeFocused();

    await app.press("ArrowDown", "Enter");
    await expect(page.getByRole("heading", { name: "Editing text (Module 2)" })).toBeFocused();
    await expect(chapterButton(page, "Moving the focus")).toHaveText("Resume chapter");
  });

  test("a chapter's media play and its files open and download", async ({ app, page, shell }) => {
    await openChapter(page, app, "The home row");
    await app.expectAccessible("chapter");
    const player = page.getByRole("dialog", { name: "Video player" });

    await app.activate(page.getByRole("button", { name: "View" }));
    await expect.poll(() => shell.callsOf("plugin:opener|open_path")).toHaveLength(1);
    await app.press("Tab", "Enter");
    await app.hears("Document downloaded: keyboard-reference.txt");
    expect(await readdir(shell.folder("download"))).toEqual(["keyboard-reference.txt"]);

    await app.press("Tab", "Enter");
    await expect(player.locator("audio, video")).toBeFocused();
    // The page's own shortcuts rest under the dialog.
    await app.press("Alt+l", "Alt+t", "Alt+b", "Control+1");
    await app.press("Escape");
    await expect(page.getByRole("group", { name: "Play", exact: true })).toBeFocused();

    const card = page.getByRole("button", { name: "Play video: Finding the home row" });
    await app.tabTo(card);
    await app.press("Control+1");
    await expect(player.locator("video")).toBeFocused();
    await expect(player.locator("video")).not.toHaveJSProperty("currentTime", 0);
    await app.expectAccessible("video");
    await shell.emit("video-modal-escape");
    await expect(card).toBeFocused();
    await expect
      .poll(() => shell.callsOf("set_video_modal_escape_watch").map(({ enabled }) => enabled))
      .toEqual([true, false, true, false]);

    await app.tabTo(page.getByRole("button", { name: "Attempt in test mode" }));
    await app.expectAccessible("chapter-modes");
  });
});

test.describe("Continue Learning", () => {
  const materials = [{ title: "Notes", notes: "Something to read." }];
  const course: CourseFixture = {
    id: "short",
    courseName: "Short course",
    modules: [{ id: "only", name: "Only module" }],
    chapters: [
      { id: "reading", name: "Reading", subModuleId: "only", materials },
      {
        id: "quiz",
        name: "Quiz",
        subModuleId: "only",
        materials,
        exercises: [shortAnswer("one", "Type one", "one"), shortAnswer("two", "Type two", "two")],
      },
      { id: "last", name: "Farewell", subModuleId: "only", materials },
    ],
  };
  test.use({ serverOptions: { courses: [course] } });

  test.beforeEach(async ({ app, page }) => {
    await app.startAs("learner");
    await openCourse(page, app, "Short course");
  });

  test("resumes a draft after a crash, which local storage did not survive", async ({
    app,
    page,
  }) => {
    const player = new ExerciseSteps(page, app);
    await expect(page.getByRole("button", { name: "Continue learning" })).toBeHidden();
    await openChapter(page, app, "Quiz");
    await player.start("Learn");
    await player.type("one");
    await player.submitRight();
    await player.expectOnQuestion(2);
    await expect
      .poll(async () => {
        const [draft] = await page.evaluate(
          storedRows<ChapterExerciseDraft>,
          "chapterLearnSessions",
        );
        return draft?.exerciseOrderIds.indexOf(draft.currentExerciseId ?? "");
      })
      .toBe(1);

    await page.addInitScript(() => location.protocol === "http:" && localStorage.clear());
    await app.start();
    await openCourse(page, app, "Short course");
    await app.activate(page.getByRole("button", { name: "Continue learning, shortcut Alt+C" }));
    await player.expectStarted("Learn");
    await expect(player.card(/Question 2 of/)).toBeVisible();
  });

  test("moves on from a finished chapter and from a passed test", async ({ app, page }) => {
    const player = new ExerciseSteps(page, app);
    await openChapter(page, app, "Reading");
    await app.activate(page.getByRole("button", { name: "Finish chapter" }));
    const item = page.getByRole("treeitem", { name: "Reading" });
    await expect(item).toBeFocused();
    await expect(item).toHaveAccessibleDescription("Status: Completed");

    await app.press("Alt+b");
    await expect(coursePageHeading(page, "Short course")).toBeFocused();
    await app.press("Alt+c");
    await app.hears("Chapter 2: Quiz");
    await player.start("Test");
    await player.type("one");
    await app.press("Alt+s");
    await player.expectOnQuestion(2);
    await player.type("two");
    await app.press("Alt+s");
    await player.leaveDialog("Finish exercise", "Yes, Finish Exercise");
    await expect(page.getByText("Your score: 100%").first()).toBeVisible();

    await app.start();
    await openCourse(page, app, "Short course");
    await expect(page.getByText("67% done")).toBeVisible();
    await app.press("Alt+c");
    await app.hears("Chapter 3: Farewell");
  });
});
