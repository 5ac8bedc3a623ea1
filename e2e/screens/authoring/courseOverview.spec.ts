import type { Page } from "@playwright/test";
import { expect, test } from "../../support/fixtures.ts";
import { coursePageHeading } from "../../support/steps/catalog.ts";
import { expectView } from "../../support/steps/wizard.ts";
import { COURSE_PATH, keysCourse } from "./keysCourse.ts";

const OVERVIEW = `${COURSE_PATH}/overview`;

const row = (page: Page, name: string) => page.getByRole("treeitem", { name });
const button = (page: Page, name: string) => page.getByRole("button", { name });
const heading = (page: Page, name: string) => page.getByRole("heading", { name });

test.use({ serverOptions: { courses: [keysCourse] } });

test("the tree and F6 lead through the course, and its keys open the editors", async ({
  app,
  page,
}) => {
  await app.startAs("creator", OVERVIEW);
  await expectView(page, "Edit Course. Keys");
  await expect(page.getByText("3 modules • 3 hours 30 minutes")).toBeVisible();
  await expect(page.getByText("Level 2 Badge")).toBeVisible();
  await app.expectAccessible("overview");

  await app.tabTo(row(page, "Letters, 2 chapters"));
  await app.hears("Course structure tree. Use Up and Down Arrow");
  await app.press("ArrowRight", "ArrowDown");
  await expect(row(page, "Chapter 2: Top row, 2 hours")).toBeFocused();
  await app.press("Enter");
  await expect(button(page, "Edit chapter: Top row")).toBeFocused();

  // From a chapter whose module is closed, and back to the very control that was left.
  await app.tabTo(button(page, "Edit chapter: Full stop"));
  await app.press("F6");
  await expect(row(page, "Chapter 1: Full stop")).toBeFocused();
  await app.press("ArrowLeft", "Space");
  await expect(row(page, "Sub-module 2A: Dots, 1 chapter")).toHaveAttribute(
    "aria-expanded",
    "false",
  );
  await app.press("F6");
  await expect(heading(page, "Dots (Sub Module 2A)")).toBeFocused();
  await app.press("Tab", "F6", "F6");
  await expect(button(page, "Create chapter in sub-module Dots")).toBeFocused();
  await app.expectAccessible("overview-sub-modules");

  await app.press("Alt+c");
  await expectView(page, "Create Chapter");
  await expect(page).toHaveURL(/\?step=3&chapterId=[-\da-f]{36}&subModuleId=dots$/);
  await app.press("Alt+b");
  await expectView(page, "Edit Course. Keys");
  await app.tabTo(button(page, "Edit Module & Sub Module 2: Signs"));
  await app.press("Alt+c", "Alt+m");
  await expectView(page, "Add Module");
});

test("deleting a chapter leaves the focus on its neighbour, or on what held it", async ({
  app,
  page,
}) => {
  async function deleteShownChapter() {
    await app.press("Alt+Shift+C");
    await app.activate(
      page.getByRole("dialog", { name: "Delete Chapter" }).getByRole("button", { name: "Delete" }),
    );
  }

  await app.startAs("creator", `${COURSE_PATH}/chapter/top`);
  await expectView(page, "Edit chapter. Top row");
  await expect(page.getByText("No exercises yet.")).toBeVisible();
  await deleteShownChapter();
  await expect(button(page, "Edit chapter: Home row")).toBeFocused();
  await expect(page.getByText("Top row")).toHaveCount(0);

  await app.press("Enter");
  await expectView(page, "Edit chapter. Home row");
  await app.press("F6");
  await expect(heading(page, "Chapter Overview")).toBeFocused();
  await app.press("F6");
  await expect(row(page, "Chapter 1: Home row, 90")).toBeFocused();
  await app.press("ArrowDown", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight", "Enter");
  await expect(heading(page, "Edit chapter. Full stop")).toBeVisible();
  await expect(heading(page, "Chapter Overview")).toBeFocused();
  await deleteShownChapter();
  await expect(heading(page, "Dots (Sub Module 2A)")).toBeFocused();

  // The chapter page's tree is as it was left, and leads to a module on the overview.
  await app.activate(button(page, "Edit chapter: Home row"));
  await expectView(page, "Edit chapter. Home row");
  await expect(row(page, "Signs")).toHaveAttribute("aria-expanded", "true");
  await app.tabTo(row(page, "Chapter 1: Home row"));
  await app.press("ArrowLeft", "Enter");
  await expect(heading(page, "Letters (Module 1)")).toBeFocused();
});

test("the comments panel keeps its filter and its text for the same item only", async ({
  app,
  page,
}) => {
  const comment = page.getByRole("textbox", { name: "Comment input" });
  const threads = page.getByRole("region", { name: "Comment threads" }).getByRole("article");
  async function open(section: string) {
    await app.activate(button(page, `View ${section} comments`));
    await expect(comment).toBeFocused();
  }

  await app.startAs("creator", `${COURSE_PATH}/chapter/home`);
  await expectView(page, "Edit chapter. Home row");
  await open("chapter overview");
  await page.keyboard.type("Gone\nKept");
  await app.activate(page.getByRole("tab", { name: "Resolved", exact: true }));
  await expect(threads).toHaveText([/Chapter Overview/, /Question 5/]);
  await app.expectAccessible("comments");
  await app.activate(button(page, "Close comments panel"));
  await expect(button(page, "View chapter overview comments")).toBeFocused();
  await open("study materials");
  await expect(comment).toHaveValue("Kept");
  await expect(threads).toHaveCount(2);

  await app.activate(button(page, "Close comments panel"));
  await expect(button(page, "View study materials comments")).toBeFocused();
  await app.tabTo(row(page, "Chapter 1: Home row"));
  await app.press("ArrowDown", "Enter");
  await expect(heading(page, "Chapter Overview")).toBeFocused();
  await open("chapter overview");
  await expect(comment).toHaveValue("");
  await expect(threads).toHaveCount(5);
});

test("a preview that fails says so and ends; one that is left can be opened again", async ({
  app,
  page,
  server,
}) => {
  const banner = page.getByRole("region", { name: "Preview mode" });
  await app.startAs("creator", OVERVIEW);
  await expectView(page, "Edit Course. Keys");
  await server.stop();
  await app.activate(button(page, "Preview as learner"));
  await expect(page.getByRole("main").getByRole("alert")).toBeVisible();
  await expect(banner).toBeHidden();

  await server.start();
  for (const _ of ["once", "again"]) {
    await app.activate(button(page, "Preview as learner"));
    await expect(coursePageHeading(page, "Keys")).toBeFocused();
    await app.activate(banner.getByRole("button", { name: "Exit preview" }));
    await expectView(page, "Edit Course. Keys");
    await expect(banner).toBeHidden();
  }
});

test.describe("in the smallest window", () => {
  test.use({ viewport: { width: 800, height: 600 } });

  test("what cannot be found is said, and the way back stays open", async ({ app, page }) => {
    await app.startAs("creator", "/course-creator/edit-course/gone/overview");
    await app.hears("Error: Request failed with status 404");
    await expectView(page, "Edit Course. Course");
    await app.start(`${COURSE_PATH}/chapter/gone/exercise/gone`);
    await expect(page.getByText("Exercise not found for this chapter.")).toBeVisible();
    await app.press("Alt+b");
    await expect(page.getByText("Chapter not found for this course.")).toBeVisible();
    await app.press("Alt+b");
    await expectView(page, "Edit Course. Keys");
    await app.expectAccessible("overview-small");
  });
});
