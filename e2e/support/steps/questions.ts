import { expect, type Locator, type Page } from "@playwright/test";
import { docxPackage } from "../../../web/assets/templates/docxPackage.ts";
import { exerciseTemplate } from "../../../web/assets/templates/exerciseTemplate.ts";
import type { AppDriver } from "../appDriver.ts";
import {
  type ChosenFile,
  chapterCard,
  chooseFile,
  expectView,
  fillChapter,
  fillIn,
  saveOneModule,
  startNewCourse,
} from "./wizard.ts";

export const questionCard = (page: Page, number: number) =>
  page.locator(`#chapter-0-exercise-item-${number - 1}`);

/** Goes on from `fillChapter`, which leaves the first chapter's card on its Materials tab. */
export async function openQuestionsEditor(app: AppDriver, page: Page) {
  await app.press("Control+Tab");
  await app.activate(chapterCard(page, 1).getByRole("button", { name: "Add Question" }));
  await expectView(page, "Add Question");
}

export async function uploadQuestions(app: AppDriver, page: Page, file: ChosenFile) {
  await app.activate(page.getByRole("button", { name: "Upload Questions" }));
  await expect(page.getByRole("menuitem", { name: "Download Sample" })).toBeFocused();
  await app.press("ArrowDown");
  await chooseFile(app, page.getByRole("menuitem", { name: "Upload Document" }), file);
}

export const templateFile = (paragraphs = exerciseTemplate.paragraphs): ChosenFile => ({
  name: "exercises.docx",
  mimeType: "application/octet-stream",
  buffer: Buffer.from(docxPackage({ paragraphs })),
});

/** Imports a template with these lines; by default the shipped one, unedited. */
export async function importExercises(app: AppDriver, page: Page, paragraphs?: string[]) {
  await uploadQuestions(app, page, templateFile(paragraphs));
  await app.hears("from template.");
}

/** Moves through a group of radio buttons with the arrow key until this one is chosen. */
export async function chooseRadio(app: AppDriver, radio: Locator) {
  const group = radio.page().locator(`input[name="${await radio.getAttribute("name")}"]`);
  const chosen = group.and(radio.page().locator(":checked"));
  await app.tabTo((await chosen.count()) > 0 ? chosen : group.first());
  await app.press("Space");
  for (let left = await group.count(); left > 0 && !(await radio.isChecked()); left--) {
    await app.press("ArrowDown");
  }
  await expect(radio).toBeChecked();
}

/** Creates the course "Keys" up to the empty questions editor of its one chapter. */
export async function startQuestions(app: AppDriver, page: Page) {
  await startNewCourse(app, page, "Keys");
  await saveOneModule(app, page);
  await fillChapter(app, chapterCard(page, 1), "One", "Basics");
  await openQuestionsEditor(app, page);
}

/** Adds a question of the type with that label, and gives its card. */
export async function addQuestion(app: AppDriver, page: Page, type: string, question: string) {
  const earlier = await page.getByRole("button", { name: /^Remove question/ }).count();
  const card = questionCard(page, earlier + 1);
  await app.press("Alt+a");
  await expect(card.getByRole("radio", { name: "MCQ (Single select)" })).toBeFocused();
  await chooseRadio(app, card.getByRole("radio", { name: type }));
  await fillIn(app, card, { Question: question, Score: "2" });
  return card;
}
