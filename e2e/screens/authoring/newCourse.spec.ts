import { expect, test } from "../../support/fixtures.ts";
import { addQuestion, chooseRadio } from "../../support/steps/questions.ts";
import {
  chapterCard,
  chooseFile,
  confirmCreation,
  expectView,
  field,
  fillChapter,
  fillCourseInformation,
  fillIn,
  moduleCard,
  saveOneModule,
  startNewCourse,
  storedCourse,
} from "../../support/steps/wizard.ts";

const HANDOUT = { name: "keys.pdf", mimeType: "application/pdf", buffer: Buffer.from("%PDF-1.4") };
const DURATION = "Duration (in minutes)";

test.use({ serverOptions: { courses: [] } });

test("a creator builds a course and finds it in the listing", async ({ app, page, server }) => {
  const button = (name: string) => page.getByRole("button", { name });
  await app.startAs("creator", "/course-creator/course-management");
  await expectView(page, "Course Management");
  await app.press("Alt+n");

  await expectView(page, "Create course. Course Information");
  await app.press("Alt+s");
  await expect(field(page, "Course Name")).toBeFocused();
  await app.hears("Select at least one screen reader");
  await app.expectAccessible("wizard-information-errors");
  await chooseFile(app, button("Upload course thumbnail image"), HANDOUT);
  await app.hears("Invalid file type. Only JPG and PNG images are accepted.");
  await fillCourseInformation(app, page, "Excel by ear");
  await app.activate(button("Use Excel icon as thumbnail"));
  await app.hears("Thumbnail uploaded successfully");
  await app.expectAccessible("wizard-information");
  await app.press("Alt+s");

  await expectView(page, "Modules");
  await fillIn(app, page, { "Module Name": "Cells", [DURATION]: "0e-90" });
  await app.press("Tab");
  for (const [index, name] of ["Reading", "Writing"].entries()) {
    await app.press("Alt+,");
    await expect(field(page, "Sub Module Name").nth(index)).toBeFocused();
    await fillIn(app, page.locator(`#module-0-submodule-${index}`), {
      "Sub Module Name": name,
      [DURATION]: "45",
      Goal: name,
    });
  }
  await app.expectAccessible("wizard-modules");
  await app.press("Alt+s");

  await app.hears("Successfully saved 1 module");
  await expectView(page, "Chapters");
  await fillChapter(app, chapterCard(page, 1), "Moving", "Reading");
  await app.activate(button("Add another attachment"));
  await chooseFile(app, button("Upload document file"), HANDOUT);
  await expect(button("Upload document file")).toHaveAccessibleDescription("keys.pdf");
  await app.expectAccessible("wizard-materials");
  await app.press("Control+Tab");
  await expect(page.getByRole("tab", { name: "Exercises" })).toBeFocused();
  await app.expectAccessible("wizard-exercises");
  await app.activate(button("Add Question"));
  await expectView(page, "Add Question");
  const question = await addQuestion(app, page, "True or false", "Do arrows move?");
  await chooseRadio(app, question.getByRole("radio", { name: "True", exact: true }));
  await app.press("Alt+s");
  await expectView(page, "Chapters");
  await app.activate(page.getByRole("tab", { name: "Exercises" }), "End");
  await fillIn(app, page, { Title: "Arrows", Description: "They move by one cell." });

  await app.press("Alt+c");
  await expect(field(chapterCard(page, 2), "Chapter Name")).toBeFocused();
  await app.expectAccessible("wizard-chapters");
  await fillIn(app, chapterCard(page, 2), {
    "Chapter Name": "Sums",
    "Sub Module": "Writing",
    Goal: "Add up",
  });
  await app.press("Alt+s");
  await expect(field(chapterCard(page, 2), "Title Of Material")).toBeFocused();
  await page.keyboard.type("About sums");
  await expect(page.getByText("Title is required", { exact: true })).toBeHidden();
  await app.press("Alt+s");
  await expect(page.getByRole("dialog", { name: "Save & Create Course?" })).toBeVisible();
  await app.expectAccessible("wizard-confirmation");
  await app.press("Alt+c", "Escape");
  await expect(button("Save and create course")).toBeFocused();
  await confirmCreation(app, page);

  await expectView(page, "Course Management");
  await expect(page.getByRole("row", { name: /Excel by ear/ }).getByRole("cell")).toContainText([
    "Excel by ear",
    "1",
    "2",
    "2",
    "1",
  ]);
  await app.hears("Please fix 1 required field. Title is required");
  await app.hears("Course created successfully!");
  const { course, modules, chapters } = await storedCourse(server, "Excel by ear");
  expect(course).toMatchObject({ screenReader: "NVDA", os: "Windows 11" });
  expect(course.thumbnailUrl).toContain("excel-thumbnail.webp");
  expect(modules[0]?.custom?.duration).toBe("1 hour 30 minutes");
  expect(chapters.find(({ title }) => title === "Moving")).toMatchObject({
    content: { texts: [{ attachments: [{ title: "keys.pdf", mediaKey: expect.any(String) }] }] },
    custom: { reviewAndReflections: [{ title: "Arrows" }] },
  });
});

test("saving again after one chapter failed gives exactly three", async ({ app, page, server }) => {
  await startNewCourse(app, page, "Keys");
  await saveOneModule(app, page);
  const names = ["One", "Two", "Three"];
  for (const [index, name] of names.entries()) {
    if (index > 0) {
      await app.press("Alt+c");
      await expect(field(chapterCard(page, index + 1), "Chapter Name")).toBeFocused();
    }
    await fillChapter(app, chapterCard(page, index + 1), name, "Basics");
  }
  await page.route("**/chapter", (route) =>
    route.request().postDataJSON().name === "Two" ? route.abort() : route.continue(),
  );
  await confirmCreation(app, page);
  await app.hears("Failed to save chapters: ");
  await expect(field(chapterCard(page, 3), "Title Of Material")).toBeFocused();
  await expect(field(chapterCard(page, 2), "Title Of Material")).toHaveValue("About Two");

  await page.unrouteAll({ behavior: "wait" });
  await confirmCreation(app, page);
  await expectView(page, "Course Management");
  expect((await storedCourse(server, "Keys")).chapters.map(({ title }) => title)).toEqual(names);
});

test("an upload outlasts a visit to step 2, and a save waits for it", async ({
  app,
  page,
  server,
}) => {
  await startNewCourse(app, page, "Keys");
  await saveOneModule(app, page);
  await fillChapter(app, chapterCard(page, 1), "One", "Basics");
  await app.activate(page.getByRole("button", { name: "Add another attachment" }));
  const upload = page.getByRole("button", { name: "Upload document file" });
  const hiddenEditor = () => upload.waitFor({ state: "detached" });
  await page.route("**/presigned-url", (route) => hiddenEditor().then(() => route.abort()));
  await chooseFile(app, upload, HANDOUT);
  await app.press("Control+Tab");
  await app.hears("Error: Upload failed: keys.pdf");
  await app.press("Control+Shift+Tab");

  const isSaving = page.getByRole("button", { name: "Saving chapters and creating course" });
  await page.route("**/presigned-url", async (route) => {
    await isSaving.waitFor();
    await route.continue();
  });
  await chooseFile(app, upload, HANDOUT);
  await app.press("Alt+b");
  await expectView(page, "Modules");
  await app.press("Alt+s");
  await expectView(page, "Chapters");
  await confirmCreation(app, page);
  await expectView(page, "Course Management");
  const [chapter] = (await storedCourse(server, "Keys")).chapters;
  expect(chapter?.content?.texts?.[0]?.attachments?.[0]?.mediaKey).toContain("keys.pdf");
});

test("going back to change the modules keeps the chapters' draft", async ({
  app,
  page,
  server,
}) => {
  await startNewCourse(app, page, "Keys");
  await app.press("Alt+m");
  await expect(field(moduleCard(page, 2), "Module Name")).toBeFocused();
  await fillIn(app, moduleCard(page, 2), { "Module Name": "Spare", [DURATION]: "5" });
  await saveOneModule(app, page);
  await fillIn(app, page, { "Chapter Name": "Kept" });
  await app.press("Alt+c");
  await expect(field(chapterCard(page, 2), "Chapter Name")).toBeFocused();
  await app.press("Alt+Shift+C");
  await expect(page.getByRole("button", { name: "Chapter 1", exact: true })).toBeFocused();
  await app.press("Alt+b");

  await expectView(page, "Modules");
  await app.tabTo(field(moduleCard(page, 2), "Module Name"));
  await app.press("Alt+Shift+M");
  await expect(page.getByRole("heading", { name: "Module 1", exact: true })).toBeFocused();
  await app.press("Alt+,");
  await expect(field(page, "Sub Module Name")).toBeFocused();
  await page.keyboard.type("Letters");
  await app.press("Alt+s");
  await expect(field(page, DURATION).last()).toBeFocused();
  await page.keyboard.type("10");
  await page.route("**/module/*", (route) => route.abort(), { times: 1 });
  await app.press("Alt+s");
  await app.hears("Failed to fetch");
  await app.press("Alt+s");

  await expectView(page, "Chapters");
  await expect(field(page, "Chapter Name")).toHaveValue("Kept");
  await expect(field(page, "Sub Module").getByRole("option")).toHaveText([/Select/, "Letters"]);
  const { modules } = await storedCourse(server, "Keys");
  expect(modules.map(({ title }) => title)).toEqual(["Basics", "Letters"]);
});

test("a module that is removed after a half-failed save does not stay", async ({
  app,
  page,
  server,
}) => {
  await startNewCourse(app, page, "Keys");
  await fillIn(app, page, { "Module Name": "Basics", [DURATION]: "5" });
  await app.press("Alt+m");
  await expect(field(moduleCard(page, 2), "Module Name")).toBeFocused();
  await fillIn(app, moduleCard(page, 2), { "Module Name": "Spare", [DURATION]: "5" });
  await page.route("**/module", (route) =>
    route.request().postDataJSON().name === "Basics" ? route.abort() : route.continue(),
  );
  await app.press("Alt+s");
  await app.hears("Failed to fetch");
  const titles = async () => (await storedCourse(server, "Keys")).modules.map(({ title }) => title);
  await expect.poll(titles).toEqual(["Spare"]);

  await page.unrouteAll({ behavior: "wait" });
  await app.press("Alt+Shift+M");
  await expect(page.getByRole("heading", { name: "Module 1", exact: true })).toBeFocused();
  await app.press("Alt+s");
  await expectView(page, "Chapters");
  expect(await titles()).toEqual(["Basics"]);
});
