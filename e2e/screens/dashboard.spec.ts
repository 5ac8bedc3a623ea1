import { expect, test } from "../support/fixtures.ts";
import { courseCard, coursePageHeading, openCourse } from "../support/steps/catalog.ts";

test.beforeEach(async ({ app, page }) => {
  await app.startAs("learner");
  await expect(courseCard(page, "Computer Basics")).toBeVisible();
});

test("a chapter found by search opens, and Alt+B returns to the results", async ({ app, page }) => {
  await app.hears("Course Listing Page is loaded successfully, please continue.");
  await app.expectAccessible("dashboard");

  await app.press("Control+e");
  const field = page.getByRole("searchbox", { name: /shortcut Ctrl\+E/ });
  await expect(field).toBeFocused();
  await page.keyboard.type("HOME ROW");
  await app.press("Enter");
  const summary = page.getByRole("heading", { name: "1 search result found." });
  await expect(summary).toBeFocused();
  await app.expectAccessible("search-results");

  await app.press("ArrowDown", "ArrowDown", "ArrowDown");
  const name = "Chapter The home row, Module Keyboard basics, Course Computer Basics";
  await expect(page.getByRole("button", { name })).toBeFocused();
  await app.press("Enter");
  await expect(page.getByRole("heading", { name: "Chapter Overview" })).toBeFocused();
  await app.hears("Chapter 1: The home row");

  await app.press("Alt+b");
  await expect(summary).toBeFocused();
  await app.press("Alt+b");
  await expect(field).toBeFocused();
  await expect(field).toHaveValue("");
  await expect(courseCard(page, "Computer Basics").getByRole("button")).toHaveText("Resume course");
  await expect(page.getByRole("heading", { name: "Ongoing courses 1" })).toBeAttached();
});

test("a sub-module found by search opens the course at that place", async ({ app, page }) => {
  await app.typeInto(page.getByRole("searchbox"), "no such thing");
  await app.press("Enter");
  await expect(page.getByRole("heading", { name: "No courses found" })).toBeFocused();

  await app.typeInto(page.getByRole("searchbox"), "getting around");
  await app.activate(page.getByRole("button", { name: /^Sub-module Getting around/ }));
  await expect(
    page.getByRole("heading", { name: "Getting around (Sub-module 1.2)" }),
  ).toBeFocused();
  await expect(page.getByRole("treeitem", { name: "Moving the focus" })).toBeVisible();
});

test("the arrow keys reach every result of a long list", async ({ app, page }) => {
  await app.typeInto(page.getByRole("searchbox"), "chapter 1");
  await app.press("Enter");
  await expect(page.getByRole("heading", { name: "30 search results found." })).toBeFocused();
  await app.press("ArrowDown");
  for (let index = 0; index < 30; index++) {
    const result = page.getByRole("button", { name: /^Chapter Chapter 1/ }).nth(index);
    await expect(result).toBeAttached();
    await app.press("ArrowDown");
    await expect(result).toBeFocused();
  }
});

test("filters survive a restart and reach a course that is not stored", async ({ app, page }) => {
  const filterButton = page.getByRole("button", { name: /^Filter courses/ });
  await app.activate(filterButton);
  await expect(page.getByRole("tab", { name: "Screen Reader" })).toBeFocused();
  await app.expectAccessible("filter-panel");
  await app.press("Tab", "ArrowUp", "ArrowDown", "Tab", "Control+Tab");
  await app.hears("Language, All");
  await app.press("ArrowDown", "ArrowDown", "Space");
  await expect(page.getByRole("checkbox", { checked: true })).toHaveAccessibleName("Hindi");
  await app.press("Control+Enter");
  await expect(filterButton).toBeFocused();
  await app.hears("2 courses loaded with selected filters");

  await app.start();
  await expect(filterButton).toHaveAccessibleName("Filter courses, filters active");
  const titles = page.getByRole("heading", { level: 3 });
  await expect(titles).toHaveText(["Learn Spellings", /\p{Script=Devanagari}/u]);
  await openCourse(page, app, await titles.last().innerText());
});

test("without the server, filters fail aloud and stored courses open", async ({
  app,
  page,
  server,
}) => {
  await server.stop();
  const filterButton = page.getByRole("button", { name: /^Filter courses/ });
  await app.activate(filterButton);
  await app.press("Tab", "ArrowDown", "Space", "Control+Enter");
  await app.hears(/^Error: /);
  await expect(page.getByText("No courses match the selected filters")).toBeVisible();

  await app.press("Enter");
  await app.activate(page.getByRole("button", { name: "Clear Selection" }));
  await app.hears("3 courses loaded");
  await app.activate(courseCard(page, "Learn Spellings").getByRole("button"));
  await expect(coursePageHeading(page, "Learn Spellings")).toBeVisible();
});
