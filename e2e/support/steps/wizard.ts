import { expect, type Locator, type Page } from "@playwright/test";
import type { CoursePayload } from "../../../web/data/records/coursePayload.ts";
import type { AppDriver } from "../appDriver.ts";
import type { LocalServer } from "../localServer.ts";

export interface ChosenFile {
  name: string;
  mimeType: string;
  buffer: Buffer;
}

/** A field by its whole label, which may end in the asterisk of a required one. */
export function field(scope: Page | Locator, label: string): Locator {
  return scope.getByLabel(new RegExp(`^${label.replace(/[()]/g, "\\$&")}\\*?$`));
}

export const moduleCard = (page: Page, number: number) =>
  page.getByRole("group", { name: new RegExp(`^Module ${number} of`) });

export const chapterCard = (page: Page, number: number) =>
  page.getByRole("listitem", { name: new RegExp(`^Chapter ${number} of`) });

/** Waits until a newly opened view has put the focus on its title, so that keys can follow. */
export async function expectView(page: Page, title: string): Promise<void> {
  await expect(page.getByRole("heading", { level: 1, name: title })).toBeFocused();
}

/** Types into the fields in turn; a list takes the text as type-ahead. */
export async function fillIn(app: AppDriver, scope: Page | Locator, texts: Record<string, string>) {
  for (const [label, text] of Object.entries(texts)) {
    const control = field(scope, label).first();
    await app.tabTo(control);
    if (await control.evaluate((element) => element.tagName === "SELECT")) {
      await control.page().keyboard.type(text);
    } else {
      await app.typeInto(control, text);
    }
  }
}

export async function chooseFile(app: AppDriver, button: Locator, file: ChosenFile | string) {
  const chooser = button.page().waitForEvent("filechooser");
  await app.activate(button);
  await (await chooser).setFiles(file);
}

export async function fillCourseInformation(app: AppDriver, page: Page, name: string) {
  await fillIn(app, page, {
    "Course Name": name,
    "Difficulty Level": "Beginner",
    "Course Overview": "What this course is about.",
  });
  await app.activate(page.getByRole("checkbox", { name: "NVDA" }), "Space");
  await fillIn(app, page, { "Select Operating System": "Windows 11" });
}

/** Creates a course as the creator, and stops on the modules step. */
export async function startNewCourse(app: AppDriver, page: Page, name: string) {
  await app.startAs("creator", "/course-creator/create-course");
  await expectView(page, "Course Information");
  await fillCourseInformation(app, page, name);
  await app.press("Alt+s");
  await expectView(page, "Modules");
}

/** Goes on from `startNewCourse` with one module named "Basics", and stops on the chapters step. */
export async function saveOneModule(app: AppDriver, page: Page) {
  await fillIn(app, page, { "Module Name": "Basics", "Duration (in minutes)": "30" });
  await app.press("Alt+s");
  await expectView(page, "Chapters");
}

/** Fills in what a chapter needs, and leaves its card on the Materials tab. */
export async function fillChapter(app: AppDriver, card: Locator, name: string, place: string) {
  await fillIn(app, card, { "Chapter Name": name, "Sub Module": place, Goal: `Learn ${name}` });
  await app.press("Control+Tab");
  await fillIn(app, card, { "Title Of Material": `About ${name}` });
}

/** Saves the chapters step of a new course through its confirmation. */
export async function confirmCreation(app: AppDriver, page: Page) {
  await app.press("Alt+s");
  await expect(page.getByRole("button", { name: "Cancel" })).toBeFocused();
  await app.press("Tab", "Enter");
}

/** The creator's course of that title, as the server holds it. */
export async function storedCourse(server: LocalServer, title: string): Promise<CoursePayload> {
  const token = await server.tokenFor("creator");
  const courses = await server.call<CoursePayload[]>("GET", "/course/my-courses", { token });
  const found = courses.find(({ course }) => course.title === title);
  if (!found) throw new Error(`The creator has no course "${title}"`);
  return found;
}
