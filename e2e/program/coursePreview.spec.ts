import { expect, test } from "../support/program/fixtures.ts";

test("a creator moves through a course's tree with real keys, and previews it", async ({
  program,
}) => {
  const expectFocusOn = (name: string) =>
    expect.poll(() => program.main.focusedName()).toContain(name);

  await program.startAs("creator");
  await program.shows("Course Management");
  await program.activate("Course Management");
  await program.shows("Computer Basics");
  await program.activate("Row actions");
  await expectFocusOn("Edit Course");
  await program.press("Enter");
  await expectFocusOn("Edit Course. Computer Basics");

  // Space must toggle a row once, and not again as the click of its button.
  await program.tabTo("Keyboard basics, ");
  await program.press("ArrowLeft", "Space", "ArrowDown", "ArrowDown");
  await expectFocusOn("Chapter 1: The home row");
  await program.press("F6");
  await expectFocusOn("Edit chapter: The home row");

  await program.activate("Preview as learner");
  await expectFocusOn("Course page. Computer Basics");
  await program.activate("Exit preview");
  await expectFocusOn("Edit Course. Computer Basics");
  expect(await program.main.text()).not.toContain("Exit preview");
});
