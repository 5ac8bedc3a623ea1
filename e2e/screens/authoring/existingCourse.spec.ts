import { type CourseFixture, shortAnswer } from "../../support/courseFixture.ts";
import { expect, test } from "../../support/fixtures.ts";
import {
  expectView,
  field,
  fillChapter,
  fillIn,
  storedCourse,
} from "../../support/steps/wizard.ts";

const attachment = { id: "a", type: "video", source: "weblink", url: "https://example.test/v" };

const COURSE: CourseFixture = {
  id: "keys",
  courseName: "Keys",
  courseOverview: "About keys",
  difficultyLevel: "Advanced",
  screenReader: "All",
  os: "macOS",
  modules: [
    { id: "letters", name: "Letters", duration: "1.5 hours" },
    { id: "signs", name: "Signs", duration: "5", subModules: [{ id: "dots", name: "Dots" }] },
  ],
  chapters: [
    {
      id: "home",
      name: "Home row",
      subModuleId: "letters",
      goal: "Find the home row",
      prerequisites: "A keyboard",
      materials: [{ title: "Bumps", notes: "F has one.\nSo has J.", attachments: [attachment] }],
      review: [{ title: "Rest", description: "Fingers rest on the home row." }],
      exercises: [shortAnswer("q", "Which key?", "F")],
    },
  ],
};

const WIZARD = "/course-creator/edit-course/keys";
const OVERVIEW = /edit-course\/keys\/overview$/;

test.use({ serverOptions: { courses: [COURSE] } });

test("renaming a chapter keeps all else that it holds", async ({ app, page, server }) => {
  const before = await storedCourse(server, "Keys");
  await app.startAs("creator", `${WIZARD}?step=3&chapterId=home&singleChapter=1`);
  await expect(field(page, "Chapter Name")).toHaveValue("Home row");
  await expectView(page, "Edit course. Keys");
  await expect(page.getByRole("tab")).toHaveText(["Details", "Materials", "Chapter Summary"]);
  await fillIn(app, page, { "Chapter Name": "Middle row" });
  await app.press("Control+Tab");
  await app.expectAccessible("wizard-single-chapter");
  await app.press("Alt+s");
  await expect(page).toHaveURL(OVERVIEW);
  expect(await storedCourse(server, "Keys")).toMatchObject({
    chapters: [{ ...before.chapters[0], title: "Middle row" }],
    exercises: before.exercises,
  });
});

test("a new chapter and a new module go after the existing ones", async ({ app, page, server }) => {
  await app.startAs("creator", `${WIZARD}?step=3&subModuleId=letters`);
  await expectView(page, "Create Chapter");
  await expect(field(page, "Sub Module")).toHaveValue("letters");
  await fillChapter(app, page.getByRole("form"), "Top row", "Letters");
  await app.press("Alt+s");
  await expect(page).toHaveURL(OVERVIEW);

  await app.start(`${WIZARD}?step=2&addModule=1`);
  await expectView(page, "Add Module");
  await app.hears("Add module mode: starting with a blank module form");
  await fillIn(app, page, { "Module Name": "Digits", "Duration (in minutes)": "5" });
  await app.press("Enter");
  await expect(page).toHaveURL(OVERVIEW);

  const { modules, chapters } = await storedCourse(server, "Keys");
  expect(chapters.map(({ title, custom }) => [title, custom?.orderIndex])).toEqual([
    ["Home row", 0],
    ["Top row", 1],
  ]);
  expect(modules.at(-1)).toMatchObject({ title: "Digits", custom: { orderIndex: 2 } });
});

test("a module with chapters is edited alone, and deleted after a question", async ({
  app,
  page,
  server,
}) => {
  await app.startAs("creator", `${WIZARD}?step=2&parentModuleId=letters`);
  await expect(field(page, "Duration (in minutes)")).toHaveValue("90");
  await expectView(page, "Edit Module");
  await expect(page.getByText("Sub-modules cannot be added here.")).toBeVisible();
  await app.expectAccessible("wizard-single-module");
  await app.tabTo(field(page, "Module Name"));
  await app.press("Alt+Shift+M");
  await expect(page.getByRole("button", { name: "Cancel" })).toBeFocused();
  await app.press("Escape");
  await expect(field(page, "Module Name")).toBeFocused();
  await app.press("Alt+Shift+M");
  await app.activate(page.getByRole("dialog").getByRole("button", { name: "Remove" }));
  await expect(page).toHaveURL(OVERVIEW);
  expect((await storedCourse(server, "Keys")).course.moduleIds).toEqual(["signs"]);
});

test("the course's information is loaded, checked and saved", async ({ app, page, server }) => {
  const box = (name: string) => page.getByRole("checkbox", { name, exact: true });
  await app.startAs("creator", WIZARD);
  await expect(box("JAWS")).toBeChecked();
  await expect(box("JAWS")).toBeDisabled();
  await expectView(page, "Keys");
  await app.activate(box("All"), "Space");
  await app.hears("Select at least one screen reader");
  await app.press("Alt+s");
  await expect(box("JAWS")).toBeFocused();
  await app.press("Space", "Tab", "Space", "Alt+s");
  await expect(page).toHaveURL(OVERVIEW);
  expect((await storedCourse(server, "Keys")).course).toMatchObject({
    description: "About keys",
    screenReader: "JAWS, NVDA",
    os: "macOS",
    custom: { difficultyLevel: "Advanced" },
  });
});
