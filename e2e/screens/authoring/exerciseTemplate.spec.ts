import { appendFile, readFile } from "node:fs/promises";
import { join } from "node:path";
import { expect, test } from "../../support/fixtures.ts";
import {
  addQuestion,
  startQuestions,
  templateFile,
  uploadQuestions,
} from "../../support/steps/questions.ts";

const MARKER = "TOVALI_EXERCISE_TEMPLATE_VERSION: 2";

const exercise = (number: number, ...fields: string[]) =>
  ["QUESTION: Imported", "SCORE: 1", ...fields].map((line) => `EXERCISE_${number}_${line}`);

const SOUND = exercise(1, "KIND: actionBased");
const withSecond = (...fields: string[]) =>
  templateFile([MARKER, ...SOUND, ...exercise(2, ...fields)]);

const BAD_FILES = [
  [{ ...templateFile(), name: "notes.txt" }, "Please upload a .docx file."],
  [
    { ...templateFile(), buffer: Buffer.from("no package") },
    "This file could not be read as a Word document.",
  ],
  [templateFile(SOUND), "Invalid template. Please use the official Tovali 2.0 exercise template."],
  [
    withSecond("KIND: conceptual", "OPTION_2: b", "CORRECT_OPTION: 9"),
    "Exercise 2: OPTION_1 is blank.",
  ],
  [
    withSecond("KIND: actionBased", "STEP_1_TYPE: typing", "WORKBOOK: no"),
    "Exercise 2 Step 1: TEXT is required.",
  ],
  [
    withSecond("KIND: actionBased", "WORKBOOK: continues"),
    "Exercise 2: WORKBOOK: continues needs an earlier",
  ],
] as const;

test.use({ serverOptions: { courses: [] } });
test.beforeEach(({ app, page }) => startQuestions(app, page));

test("a bad template reports its first problem and changes nothing", async ({ app, page }) => {
  await addQuestion(app, page, "Short answer", "Kept");
  for (const [file, problem] of BAD_FILES) {
    await uploadQuestions(app, page, file);
    await app.hears(new RegExp(`^Error: ${problem}`));
    await expect(page.getByRole("button", { name: /^Question \d/ })).toHaveText([
      "Question 1 Kept",
    ]);
    await expect(page.getByRole("button", { name: "Upload Questions" })).toBeFocused();
  }
  await app.expectAccessible("questions-import-error");
});

test("the sample replaces the list, and a filled-in copy of it is kept", async ({
  app,
  page,
  shell,
}) => {
  async function downloadSample() {
    await app.activate(page.getByRole("button", { name: "Upload Questions" }));
    await expect(page.getByRole("menuitem", { name: "Download Sample" })).toBeFocused();
    await app.press("Enter");
  }
  await addQuestion(app, page, "Short answer", "Replaced");
  await downloadSample();
  await app.hears(/^Exercise template opened in Word$/);
  const copy = join(shell.folder("appLocalData"), "templates/exercise_template.docx");
  await uploadQuestions(app, page, { ...templateFile(), buffer: await readFile(copy) });
  await app.hears(
    "Imported 8 exercise(s) (4 conceptual, 3 action-based, 1 dynamic answer) from template.",
  );
  await expect(page.getByRole("button", { name: /^Question \d/, expanded: true })).toHaveCount(8);

  await appendFile(copy, "filled in");
  await downloadSample();
  await app.hears("as exercise_template (2).docx. Your earlier template file was kept.");
});
