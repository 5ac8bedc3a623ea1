import { appendFile, readdir } from "node:fs/promises";
import { join } from "node:path";
import { docxPackage } from "../../../web/assets/templates/docxPackage.ts";
import { expect, test } from "../../support/fixtures.ts";
import {
  chooseFile,
  expectView,
  field,
  moduleCard,
  startNewCourse,
  storedCourse,
} from "../../support/steps/wizard.ts";

/** The shipped template, filled in and then saved by LibreOffice Writer. */
const FILLED = join(import.meta.dirname, "filled-module-template.docx");

const file = (name: string, bytes: Uint8Array | string) => ({
  name,
  mimeType: "application/octet-stream",
  buffer: Buffer.from(bytes),
});

const BAD_FILES = [
  [file("modules.xlsx", "cells"), "Invalid file. Please upload a .docx template."],
  [file("MODULES.DOCX", "no package"), "This file could not be read as a Word document."],
  [
    file(
      "gap.docx",
      docxPackage({ paragraphs: ["TOVALI_TEMPLATE_VERSION: 2", "MODULE_2_NAME: A"] }),
    ),
    "Module 1 is missing or empty, but Module 2 is filled.",
  ],
] as const;

test.use({ serverOptions: { courses: [] } });

test("bad files change nothing, and a filled template becomes modules", async ({
  app,
  page,
  server,
}) => {
  await startNewCourse(app, page, "Imported");
  const upload = page.getByRole("button", { name: "Upload Filled Template" });
  for (const [badFile, problem] of BAD_FILES) {
    await chooseFile(app, upload, badFile);
    await app.hears(`Error: ${problem}`);
    await expect(upload).toHaveAccessibleDescription(new RegExp(`^Fills Module 1 .*${problem}`));
    await expect(upload).toBeFocused();
  }

  await chooseFile(app, upload, FILLED);
  await app.hears("Imported 2 modules with 3 sub-modules as Modules 1 to 2.");
  await expect(upload).toHaveAccessibleDescription("Adds the template's modules after Module 2.");
  await expect(upload).toBeFocused();
  await expect(field(moduleCard(page, 1), "Module Name")).toHaveValue("Typing");
  await expect(moduleCard(page, 2).getByRole("radio", { name: "Level 3" })).toBeChecked();
  await app.press("Alt+s");
  await expectView(page, "Chapters");
  const { modules } = await storedCourse(server, "Imported");
  expect(Object.fromEntries(modules.map(({ title, custom }) => [title, custom]))).toMatchObject({
    Typing: { duration: "1 hour 30 minutes", badge: "LEVEL_2", orderIndex: 0 },
    "Home row": { learningObjectives: "Find F & J" },
    "Top row": { duration: "1 hour", orderIndex: 1 },
    "हिंदी में लिखना": { orderIndex: 1 },
  });
});

test("opening the template never overwrites a changed copy", async ({ app, page, shell }) => {
  const folder = join(shell.folder("appLocalData"), "templates");
  const [first, second] = ["module_template.docx", "module_template (2).docx"] as const;
  await app.startAs("creator", "/course-creator/create-course?step=2");
  await expectView(page, "Modules");
  const open = page.getByRole("button", { name: "Open Template in Word" });
  for (let time = 0; time < 2; time++) {
    await app.activate(open);
    await app.hears(/^Module template opened in Word$/);
  }
  expect(await readdir(folder)).toEqual([first]);

  await appendFile(join(folder, first), "changed");
  await app.activate(open);
  await app.hears(`opened in Word as ${second}. Your earlier template file was kept.`);
  expect(shell.callsOf("plugin:opener|open_path").map(({ path }) => path)).toEqual(
    [first, first, second].map((name) => join(folder, name)),
  );
});
