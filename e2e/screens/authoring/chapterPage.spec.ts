import type { Page } from "@playwright/test";
import type { AppDriver } from "../../support/appDriver.ts";
import { expect, test } from "../../support/fixtures.ts";
import { expectView, field, fillIn, storedCourse } from "../../support/steps/wizard.ts";
import { COURSE_PATH, keysCourse } from "./keysCourse.ts";

const CHAPTER = `${COURSE_PATH}/chapter/home`;
const CHAPTER_TITLE = "Edit chapter. Home row";

const button = (page: Page, name: string) => page.getByRole("button", { name });
const questions = (page: Page) =>
  page.getByRole("list", { name: "in this chapter" }).locator("> li");

async function renumber(app: AppDriver, page: Page, numbers: number[]) {
  await expect(page.getByRole("heading", { name: "Change Sequence", level: 2 })).toBeFocused();
  for (const [index, number] of numbers.entries()) {
    await app.typeInto(page.getByRole("textbox").nth(index), String(number));
  }
  await app.press("Alt+w");
}

test.use({ serverOptions: { courses: [keysCourse] } });

test("reordered questions and steps keep their files and their shared workbook", async ({
  app,
  page,
  server,
}) => {
  const stored = async () => {
    const { exercises } = await storedCourse(server, "Keys");
    return Object.fromEntries(exercises.map((exercise) => [exercise.id, exercise]));
  };
  const before = await stored();
  await app.startAs("creator", CHAPTER);
  await expectView(page, CHAPTER_TITLE);
  await expect(page.getByRole("link", { name: /^(View|Download)$/ })).toHaveAttribute(
    "href",
    /^https:/,
  );
  await expect(button(page, "Download")).toBeDisabled();
  await app.expectAccessible("chapter-editor");

  await app.press("Alt+q");
  await server.stop();
  const refusal = page.waitForEvent("dialog").then((alert) => alert.accept());
  await renumber(app, page, [4, 2, 3, 1]);
  await refusal;
  await server.start();
  await app.activate(button(page, "Confirm Sequence"));
  await app.hears("Exercise sequence updated");
  await expectView(page, CHAPTER_TITLE);

  await app.activate(button(page, "Edit exercise 2"));
  await expectView(page, "Edit exercise. Start the list.");
  await app.expectAccessible("exercise-editor");
  await fillIn(app, page, { Score: "7" });
  await app.activate(button(page, "Change Sequence"));
  await renumber(app, page, [2, 1, 3]);
  await expectView(page, "Edit exercise. Start the list.");
  await app.press("Alt+s");
  await expectView(page, CHAPTER_TITLE);

  await app.start(`${CHAPTER}/exercise/more`);
  await expectView(page, "Edit exercise. Add to the list.");
  await expect(page.getByRole("navigation", { name: "Breadcrumb" })).toContainText("KeysHome row");
  await expect(page.getByText("no longer exists")).toHaveCount(0);
  await fillIn(app, page, { Question: "Add more." });
  await app.press("Alt+s");
  await expectView(page, CHAPTER_TITLE);
  await expect(questions(page)).toHaveText([
    /^Dynamic.*icons/,
    /^Action.*Start the list/,
    /^Action.*Add more/,
    /^Conceptual.*bump\?Answer: F/,
  ]);

  const after = await stored();
  expect(after.open).toMatchObject({
    systemPreSteps: before.open?.systemPreSteps,
    data: { score: 7, templateData: { steps: [{ key: "Enter" }, { text: "fj" }, "save_file"] } },
  });
  for (const id of ["open", "more"]) {
    expect(after[id]?.data.custom).toMatchObject({
      workspaceGroupId: "ws-home",
      workspaceRootExerciseId: "open",
    });
  }
  expect(after.icons?.data.templateData).toEqual(before.icons?.data.templateData);
});

test("a new question is checked, survives a failed save, and is sent once", async ({
  app,
  page,
  server,
}) => {
  const type = (name: string) => page.getByRole("radio", { name });
  await app.startAs("creator", CHAPTER);
  await expectView(page, CHAPTER_TITLE);
  await app.press("Alt+a");
  await expectView(page, "Create exercise. Create Exercise");
  await fillIn(app, page, {
    Question: "Which have bumps?",
    Score: "2",
    "Option 1": "F",
    "Option 2": "J",
  });
  await app.press("Alt+s");
  await app.hears("Mark at least one option as the correct answer");
  await expect(type("Mark this as right answer").first()).toBeFocused();

  await app.tabTo(type("MCQ (Single select)"));
  await app.press("ArrowUp");
  await app.activate(
    page
      .getByRole("dialog", { name: "Change Exercise Type" })
      .getByRole("button", { name: "Cancel" }),
  );
  await expect(type("Dynamic answer")).toBeFocused();
  await app.press("ArrowDown", "ArrowDown");
  await expect(type("MCQ (Multi-select)")).toBeChecked();
  await app.press("Alt+s");
  await app.hears("MCQ Multiple requires at least 1 option marked as correct.");
  await app.activate(page.getByRole("checkbox").first(), "Space");

  await server.stop();
  await app.press("Alt+s");
  await app.hears("Failed to save exercise: ");
  await expect(field(page, "Option 2")).toHaveValue("J");
  await app.expectAccessible("exercise-editor-failed");

  await server.start();
  const sent: string[] = [];
  page.on(
    "request",
    (request) => request.url().endsWith("/exercise") && sent.push(request.method()),
  );
  await app.press("Alt+s", "Alt+s");
  await expectView(page, CHAPTER_TITLE);
  await expect(questions(page).last()).toContainText(
    "Question 5: Which have bumps?Answer: FOptions:a. Fb. J",
  );
  expect(sent.filter((method) => method === "POST")).toHaveLength(1);
});

test("an edited answer is the one stored, and deleted steps leave the focus nearby", async ({
  app,
  page,
  server,
}) => {
  await app.startAs("creator", `${CHAPTER}/exercise/bump`);
  await expectView(page, "Edit exercise. Which key has a bump?");
  await fillIn(app, page, { Answer: "J" });
  await app.press("Alt+s");
  await expectView(page, CHAPTER_TITLE);

  await app.activate(button(page, "Edit exercise 3"));
  await expectView(page, "Edit exercise. Add to the list.");
  await app.activate(button(page, "Delete step 1"));
  await expect(button(page, "Add Next Step")).toBeFocused();
  await app.press("Alt+s");
  await expectView(page, CHAPTER_TITLE);

  await app.activate(button(page, "Edit exercise 2"));
  await expectView(page, "Edit exercise. Start the list.");
  await app.activate(page.getByRole("button", { name: "Step 2", exact: true }));
  await app.activate(button(page, "Delete step 1"));
  await expect(page.getByRole("button", { name: "Step 1", exact: true })).toBeFocused();
  await expect(field(page, "Key")).toHaveValue("Enter");
  await app.press("Alt+s");
  await expectView(page, CHAPTER_TITLE);

  const { exercises } = await storedCourse(server, "Keys");
  const stored = (id: string) => exercises.find((each) => each.id === id)?.data.templateData;
  expect(stored("bump")?.correct).toBe("J");
  expect(stored("more")?.steps).toEqual([]);
  expect(stored("open")?.steps).toEqual([{ type: "press_key", key: "Enter" }, "save_file"]);
});

test("a question is retyped after a confirmation, and deleted with the focus kept", async ({
  app,
  page,
}) => {
  await app.startAs("creator", `${CHAPTER}/exercise/icons`);
  await expectView(page, "Edit exercise. How many icons are there?");
  await app.activate(page.getByRole("radio", { name: "Dynamic answer" }), "ArrowDown");
  await app.activate(button(page, "Continue"));
  await expect(page.getByRole("radio", { name: "MCQ (Single select)" })).toBeChecked();
  await expect(field(page, "Question")).toHaveValue("How many icons are there?");

  await app.press("Alt+Shift+A");
  await app.activate(
    page.getByRole("dialog", { name: "Delete Exercise" }).getByRole("button", { name: "Delete" }),
  );
  await expect(button(page, "Edit exercise 3")).toBeFocused();
  await expect(questions(page)).toHaveCount(3);

  await app.activate(button(page, "Edit chapter: Home row"));
  await expect(field(page, "Chapter Name")).toHaveValue("Home row");
  await expectView(page, "Edit course. Keys");
  await fillIn(app, page, { "Chapter Name": "Middle row" });
  await app.press("Alt+s");
  await expectView(page, "Edit chapter. Middle row");
});
