import type { CoursePayload } from "../../../web/data/records/coursePayload.ts";
import { expect, test } from "../../support/fixtures.ts";
import { expectView, field } from "../../support/steps/wizard.ts";

const LISTING = "/course-creator/course-management";

const courses = Array.from({ length: 12 }, (_, index) => ({
  id: `course-${10 + index}`,
  courseName: `Course ${10 + index}`,
  courseOverview: index === 3 ? "About braille" : "",
  screenReader: index === 0 ? "NVDA" : "JAWS",
  modules: [],
  chapters: [],
}));

test.use({ serverOptions: { courses } });

test("the dashboard greets a reviewer with the role", async ({ app, page }) => {
  await app.startAs("reviewer", "/course-creator");
  await expectView(page, "Dashboard");
  await expect(page.getByRole("heading", { level: 1 })).toHaveAccessibleDescription(
    "You are signed in as Content reviewer.",
  );
  await app.hears("Course Creator Dashboard page loaded.");
  await app.hears("Signed in as Content reviewer.");
  await app.expectAccessible("creator-dashboard");
});

test("the listing is sorted, paged, searched and left by keys", async ({ app, page }) => {
  // Dates whose texts sort otherwise than their times, whatever the locale.
  await page.route("**/my-courses", async (route) => {
    const response = await route.fetch();
    const json: CoursePayload[] = await response.json();
    for (const { course } of json) {
      course.createdAt = new Date(2025, 21 - Number(course.id.slice(-2)), 15).toISOString();
    }
    await route.fulfill({ response, json });
  });
  const rows = page.locator("tbody tr");
  await app.startAs("creator", LISTING);
  await expectView(page, "Course Management");
  await app.hears("12 courses loaded");
  await app.expectAccessible("course-management");

  const createdOn = page.getByRole("columnheader", { name: "Created On" });
  await app.activate(createdOn.getByRole("button"));
  await expect(createdOn).toHaveAttribute("aria-sort", "ascending");
  await expect(rows.first()).toContainText("Course 21");
  await app.activate(page.getByRole("button", { name: "Next page" }));
  await expect(rows).toContainText(["Course 11", "Course 10"]);
  await expect(page.getByRole("button", { name: "Next page" })).toBeFocused();

  await app.typeInto(field(page, "Search courses"), "BRAILLE");
  await expect(rows).toHaveText([/Course 13/]);
  await app.activate(rows.first());
  const menuButton = page.getByRole("button", { name: "Row actions" });
  const item = page.getByRole("menuitem", { name: "Edit Course" });
  await app.press("ArrowDown");
  await expect(item).toBeFocused();
  await app.press("Tab");
  await expect(item).toBeFocused();
  await app.press("Escape");
  await expect(menuButton).toBeFocused();
  await app.press("Enter");
  await expect(item).toBeFocused();
  await app.press("Enter");
  await expect(page).toHaveURL(/edit-course\/course-13\/overview$/);
});

test("filters reload the list, and a failure is told", async ({ app, page }) => {
  await page.route("**/my-courses", (route) => route.abort());
  await app.startAs("creator", LISTING);
  await expectView(page, "Course Management");
  await app.hears("Error: Failed to fetch");

  const filter = page.getByRole("button", { name: "Filter courses" });
  await app.activate(filter);
  await app.activate(page.getByRole("checkbox", { name: "NVDA" }), "Space");
  await app.press("Control+Enter");
  await expect(filter).toBeFocused();
  await app.hears("1 course loaded with selected filters");
  await expect(page.locator("tbody tr")).toHaveText([/Course 10/]);
});

test("the page for an unavailable creator mode signs out", async ({ app, page }) => {
  await app.startAs("creator", "/course-creator-unavailable");
  await app.hears("Course Creator is not available in this app.");
  await expect(page.getByRole("heading", { name: "not available here" })).toBeFocused();
  await app.expectAccessible("creator-unavailable");
  await app.activate(page.getByRole("button", { name: "Back to login" }).last());
  await expect(page).toHaveURL(/#\/login$/);
});
