import type { Page } from "@playwright/test";
import type { AppDriver } from "../../support/appDriver.ts";
import { expect, test } from "../../support/fixtures.ts";
import type { LocalServer } from "../../support/localServer.ts";
import {
  addQuestion,
  chooseRadio,
  importExercises,
  questionCard,
  startQuestions,
} from "../../support/steps/questions.ts";
import {
  chooseFile,
  confirmCreation,
  expectView,
  field,
  fillIn,
  storedCourse,
} from "../../support/steps/wizard.ts";

const documentNamed = (name: string) => ({
  name,
  mimeType: "text/plain",
  buffer: Buffer.from(name),
});

test.use({ serverOptions: { courses: [] }, viewport: { width: 800, height: 600 } });
test.beforeEach(({ app, page }) => startQuestions(app, page));

/** Saves the questions, creates the course, and gives its exercises in the chapter's order. */
async function storeQuestions(app: AppDriver, page: Page, server: LocalServer) {
  await app.press("Alt+s");
  await expectView(page, "Chapters");
  await confirmCreation(app, page);
  await expectView(page, "Course Management");
  const { chapters, exercises } = await storedCourse(server, "Keys");
  return chapters[0]?.exerciseIds?.map((id) => exercises.find((each) => each.id === id)) ?? [];
}

async function giveNumbers(app: AppDriver, page: Page, numbers: Record<number, string>) {
  for (const [entry, number] of Object.entries(numbers)) {
    await app.typeInto(page.getByRole("textbox", { name: ` ${entry} of ` }), number);
  }
  await app.press("Alt+w");
}

const expectSequenceView = (page: Page) =>
  expect(page.getByRole("heading", { level: 2, name: "Change Sequence" })).toBeFocused();

test("choice and dynamic questions are written, checked and stored", async ({
  app,
  page,
  server,
}) => {
  await app.press("Alt+q", "Alt+s");
  await app.hears("Add at least two questions to change their sequence.");
  await app.hears("Add at least one question before saving.");
  await addQuestion(app, page, "Short answer", "To be removed");
  const choice = await addQuestion(app, page, "MCQ (Multi-select)", "Which key?");
  await app.press("Backspace");
  await fillIn(app, choice, { Score: "0e-1.0", "Option 1": "Tab", "Option 2": "Enter" });
  await app.activate(choice.getByRole("button", { name: "Add another option" }));
  await expect(field(choice, "Option 3")).toBeFocused();
  await app.expectAccessible("questions-multiple-choice");
  await app.activate(choice.getByRole("radio", { name: "MCQ (Multi-select)" }), "ArrowUp");

  const dynamic = await addQuestion(app, page, "Dynamic answer", "How many?");
  await fillIn(app, dynamic, { "Starts With (Optional)": "B" });
  await app.expectAccessible("questions-dynamic");
  await fillIn(app, dynamic, { "Probe type": "Taskbar nth" });
  await expect(field(dynamic, "Taskbar Position")).toHaveValue("1");
  await fillIn(app, dynamic, { "Taskbar Position": "3" });

  await app.tabTo(field(questionCard(page, 1), "Answer"));
  await app.press("Alt+Shift+A");
  await expect(page.getByRole("button", { name: "Question 1 Which key?" })).toBeFocused();
  await app.press("Enter", "Alt+s");
  await app.hears("Please fix 2 required fields. Option is required");
  await expect(field(page, "Option 3")).toBeFocused();
  await page.keyboard.type("Escape");
  await expect(page.getByRole("alert").getByText("Option is required")).toBeHidden();
  await app.press("Alt+s");
  const marks = page.getByRole("radio", { name: "Mark this as right answer" });
  await expect(marks.first()).toBeFocused();
  await app.expectAccessible("questions-single-choice");
  await app.press("Space");
  await app.activate(page.getByRole("button", { name: "Remove option 1" }));
  await expect(field(page, "Option 1")).toBeFocused();

  const stored = await storeQuestions(app, page, server);
  const correct = stored[0]?.data?.templateData?.correct;
  expect(stored).toMatchObject([
    {
      data: {
        template: "mcq-single",
        score: 10,
        templateData: { options: [{ id: correct, text: "Enter" }, { text: "Escape" }] },
      },
    },
    { data: { templateData: { answerSource: { config: { index: 3 } } } } },
  ]);
});

test("an action question is refused until its steps and follow-up are sound", async ({
  app,
  page,
  server,
}) => {
  const button = (name: string | RegExp) => page.getByRole("button", { name });
  const card = await addQuestion(app, page, "Action based", "Save it");
  await app.press("Alt+x");
  await expect(field(card, "Reuse existing file")).toBeFocused();
  await page.keyboard.type("../a.txt");

  await app.activate(button("Add Next Step"));
  await expect(card.getByRole("radio", { name: "Type Step" })).toBeFocused();
  await app.press("ArrowDown");
  await app.activate(button("Add Next Step"));
  await expect(card.getByRole("radio", { name: "Type Step" }).nth(1)).toBeFocused();
  await app.press("Space");
  await fillIn(app, card, { Typing: "hello" });
  await app.activate(button("Move step 1 down"));
  await expect(button("Move step 2 down")).toBeFocused();
  await app.activate(button(/^Step 2$/));

  await app.activate(card.getByRole("checkbox", { name: "Follow-up question" }), "Space");
  await expect(card.getByRole("checkbox", { name: "Skip Validation" })).toBeDisabled();
  await app.activate(button("Add option"));
  await expect(field(card, "Option 3")).toBeFocused();
  await fillIn(app, card, {
    "Follow-up question text": "Where?",
    "Option 1": "A",
    "Option 2": "B",
    "Option 3": "C",
  });

  await app.press("Alt+s");
  await expect(field(card, "Key")).toBeFocused();
  await page.keyboard.type("Ctrl+S");
  await app.activate(button(/^Add Instruction$/));
  await expect(field(card, "Instruction")).toBeFocused();
  await page.keyboard.type("Save");
  await app.expectAccessible("questions-steps");
  await app.press("Alt+s");
  await expect(field(card, "Reuse existing file")).toBeFocused();
  await fillIn(app, card, { "Reuse existing file": "a.txt" });
  await app.press("Alt+s");
  await expect(card.getByRole("radio", { name: "Correct" }).first()).toBeFocused();
  await app.expectAccessible("questions-follow-up");
  await app.press("ArrowDown");
  await app.activate(button("Remove option 1"));
  await app.hears("Step 1 moved down");
  await app.hears("Please fix 3 required fields. Key is required");
  await app.hears("Please fix 1 required field. Select the correct answer");

  const [stored] = await storeQuestions(app, page, server);
  expect(stored?.data?.templateData?.steps).toMatchObject([
    { type: "typing", text: "hello" },
    { type: "press_key", key: "Ctrl+S", instruction: "Save" },
  ]);
  expect(stored?.data?.custom?.subQuestion).toMatchObject({
    correctAnswer: "option-0",
    options: [{ id: "option-0", text: "B" }, { text: "C" }],
  });
});

test("reordered questions and steps keep their files and their workbook", async ({
  app,
  page,
  server,
}) => {
  await importExercises(app, page);
  const [opening, continuing] = [questionCard(page, 3), questionCard(page, 7)];
  await expect(continuing.getByText("Using workbook from Question 6.")).toBeVisible();
  await app.tabTo(field(opening, "Score"));
  for (const [chord, name] of [
    ["Alt+r", "Upload reference file 1"],
    ["Alt+t", "Upload target file"],
  ] as const) {
    await app.press(chord);
    await expect(opening.getByRole("button", { name })).toBeFocused();
  }
  await chooseFile(app, page.locator(":focus"), documentNamed("target.txt"));
  await app.hears("Target file uploaded successfully.");
  const chooser = page.waitForEvent("filechooser");
  await app.press("Alt+1");
  await (await chooser).setFiles(documentNamed("help.txt"));
  await app.hears("Reference file uploaded successfully.");
  await app.expectAccessible("questions-files");

  await app.tabTo(field(opening, "Key"));
  await app.press("Alt+q");
  await expectSequenceView(page);
  await giveNumbers(app, page, { 1: "a3" });
  await expect(page.getByRole("textbox", { name: "step 1 of 3: Press Key: Alt+F" })).toBeFocused();
  await expect(page.locator(":focus")).toHaveAccessibleDescription(
    "Number 3 is assigned to more than one step.",
  );
  await app.hears("Cannot confirm sequence. 2 steps need a valid, unique number between 1 and 3.");
  await app.expectAccessible("step-sequence");
  await giveNumbers(app, page, { 2: "1", 3: "2" });
  await expectView(page, "Add Question");

  await app.press("Alt+q");
  await expectSequenceView(page);
  await app.expectAccessible("question-sequence");
  await giveNumbers(app, page, { 1: "3", 2: "8", 3: "1", 8: "2" });
  await expectView(page, "Add Question");
  await app.expectAccessible("questions-collapsed");

  const stored = await storeQuestions(app, page, server);
  expect(stored.map((exercise) => exercise?.data?.template).join(" ")).toBe(
    "system-action dynamic-answer mcq-single mcq-multiple text-answer system-action system-action true-false",
  );
  expect(stored[0]?.data?.templateData?.steps).toMatchObject([
    { type: "typing" },
    { key: "Ctrl+S" },
    { key: "Alt+F" },
  ]);
  expect(stored[0]?.systemPreSteps).toEqual([
    {
      action: { fn: "downloadReferenceFile", fnArgs: ["help.txt"] },
      referenceMediaKey: expect.stringContaining("help.txt"),
    },
    {
      action: { fn: "downloadTargetFile", fnArgs: ["target.txt"] },
      targetMediaKey: expect.stringContaining("target.txt"),
    },
  ]);
  expect(stored[6]?.data?.custom?.workspaceRootExerciseId).toBe(stored[5]?.id);
});

test("a blank step does not reach the server by going back", async ({ app, page }) => {
  const card = await addQuestion(app, page, "Action based", "Save it");
  await app.activate(card.getByRole("button", { name: "Add Next Step" }));
  await expect(card.getByRole("radio", { name: "Type Step" })).toBeFocused();
  await app.press("Alt+b");
  await expectView(page, "Chapters");
  await app.press("Alt+s");
  await app.hears("Error: Chapter 1, question 1, step 1: Instruction is required");
  await expect(page.getByRole("dialog")).toBeHidden();
});

test("a workbook is shared by choice, and misses its starter when that goes", async ({
  app,
  page,
}) => {
  const starter = await addQuestion(app, page, "Action based", "Open it");
  await expect(starter.getByRole("radio", { name: "Continues" })).toBeDisabled();
  await chooseRadio(app, starter.getByRole("radio", { name: "Starts" }));
  await app.hears("Shared workbook starts here. Add an environment file in Exercise files below.");
  const next = await addQuestion(app, page, "Action based", "Go on");
  await chooseRadio(app, next.getByRole("radio", { name: "Continues" }));
  await expect(field(next, "Continue from").locator(":checked")).toHaveText("Question 1 — Open it");
  await app.expectAccessible("questions-workbook");

  await app.activate(page.getByRole("button", { name: "Remove question 1" }));
  await app.hears("starter that no longer exists in this chapter.");
  await expect(page.getByRole("radio", { name: "Continues" })).toBeChecked();
});

test("a recording that fails is announced, and lets go of microphone and keys", async ({
  app,
  page,
  shell,
}) => {
  const calls = (command: string) => shell.callsOf(`plugin:key-listener|${command}_key_listener`);
  shell.answer("plugin:key-listener|get_recorded_keys_with_timestamps", () => []);
  const tracks = await page.evaluateHandle(() => {
    const opened: MediaStreamTrack[] = [];
    const open = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
    let isFirst = true;
    navigator.mediaDevices.getUserMedia = async (wanted) => {
      if (isFirst) {
        isFirst = false;
        throw new DOMException("", "NotAllowedError");
      }
      const stream = await open(wanted);
      opened.push(...stream.getTracks());
      return stream;
    };
    return opened;
  });
  const start = page.getByRole("button", { name: "Start Recording" });
  const stop = page.getByRole("button", { name: "Stop Recording" });
  await addQuestion(app, page, "Action based", "Save it");

  await app.activate(start);
  await app.hears("Error: Microphone permission was denied.");
  await start.evaluate((button: HTMLElement) => [button.click(), button.click()]);
  await expect(stop).toBeFocused();
  await app.press("Enter");
  await app.hears("Error: Request failed");
  await expect(start).toBeFocused();
  await app.press("Enter");
  await expect(stop).toBeFocused();
  await app.press("Alt+Shift+A");

  await expect.poll(() => [calls("start").length, calls("stop").length]).toEqual([3, 3]);
  const states = await tracks.evaluate((opened) => opened.map((track) => track.readyState));
  expect(states).toEqual(["ended", "ended"]);
});
