import { join } from "node:path";
import { expect, test } from "../support/program/fixtures.ts";
import type { Program } from "../support/program/program.ts";

async function openModuleTemplate(program: Program): Promise<void> {
  await program.startAs("creator");
  await program.shows("Course Management");
  await program.main.evaluate(() => {
    location.hash = "#/course-creator/create-course?step=2";
  });
  await program.shows("Open Template in Word");
  await program.activate("Open Template in Word");
}

test("the module template opens in the program for Word files", async ({ program, desktop }) => {
  await openModuleTemplate(program);

  await program.hears(/^Module template opened in Word$/);
  expect(await desktop.opened()).toEqual([
    join(program.dataFolder, "templates/module_template.docx"),
  ]);
});

test("without a program for Word files, the creator hears why the template did not open", async ({
  program,
  desktop,
}) => {
  await desktop.setDefaultProgramFor(["text/plain"]);
  await openModuleTemplate(program);

  await program.hears("Error: No application is registered as handling this file");
  expect(program.main.spoken.filter((text) => text.includes("opened"))).toEqual([]);
  expect(await desktop.opened()).toEqual([]);
});
