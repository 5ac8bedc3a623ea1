import { readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { expect, test as programTest } from "../support/program/fixtures.ts";
import { actionExercise, PracticeSteps, practiceCourse } from "../support/steps/practice.ts";

const test = programTest.extend<{ practice: PracticeSteps }>({
  practice: ({ program, desktop }, use) => use(new PracticeSteps(program, desktop)),
});

const RIGHT = "Expected outcome achieved";
const WRONG = "Expected outcome not achieved";

const say = (text: string) => ({ type: "instruction", text });
const type = (text: string) => ({ type: "typing", text });
const officeFile = (name: string) =>
  readFile(new URL(`../../web/practice/comparison/fixtures/${name}`, import.meta.url));

test.describe("with guidance", () => {
  const steps = [
    say("Listen."),
    say("Get ready."),
    type("hello"),
    { type: "press_key", key: "Ctrl+S" },
  ];
  const exercise = actionExercise("hello", steps, { environment: "notes.txt" });
  test.use({ serverOptions: practiceCourse([exercise], { "notes.txt": "\n" }) });

  test.beforeEach(async ({ practice }) => {
    await practice.begin("Learn");
    await practice.turnGuidanceOn();
    await practice.startAttemptIn("notes.txt");
    await practice.expectInstruction("Listen.");
  });

  test("the panel leads through the steps while the editor keeps the keys", async ({
    program,
    desktop,
    practice,
  }) => {
    expect(await program.isPanelShown()).toBe(true);
    await desktop.press("Alt+Shift+U");
    await practice.expectInstruction("Get ready.");
    await desktop.press("Alt+Shift+J");
    await expect.poll(() => desktop.linesOf("spoken")).toEqual(["Get ready."]);
    await desktop.press("Alt+Shift+U");
    await practice.expectInstruction("Type hello");
    await desktop.type("hello");
    await practice.expectInstruction("Press Ctrl+S");
    await desktop.press("Control+s");
    await expect.poll(() => program.isPanelShown()).toBe(false);

    const [workspace = ""] = await desktop.opened();
    expect(await readFile(workspace, "utf8")).toBe("hello\n");
    await program.focus();
    await practice.submit(RIGHT);
  });

  test("after Alt+Shift+K nothing that is typed elsewhere is reported or logged", async ({
    program,
    desktop,
  }) => {
    await desktop.press("Control+F7", "Alt+Shift+K");
    await expect.poll(() => program.isPanelShown()).toBe(false);
    await expect
      .poll(() => program.main.invoke("plugin:key-listener|get_system_action_capture_armed"))
      .toBe(false);

    const reported = await program.main.record("key-pressed");
    const other = await desktop.openOtherProgram();
    await desktop.type("my secret word");
    await desktop.press("Control+F7");
    await expect.poll(other.typed).toContain("my secret word");
    expect(reported).toEqual([]);
    const logs = [program.output, ...program.main.logged, ...program.panel.logged];
    expect(logs.join("\n")).not.toContain("Ctrl+F7");
  });
});

test.describe("in a test", () => {
  const exercise = actionExercise("apostrophe", ["select_all", type("don't"), "save_file"], {
    environment: "notes.txt",
  });
  test.use({ serverOptions: practiceCourse([exercise], { "notes.txt": "old\n" }) });

  test("every key counts, however often the learner switches programs", async ({
    program,
    desktop,
    practice,
  }) => {
    await practice.begin("Test");
    const editor = await practice.startAttemptIn("notes.txt");
    expect(await program.isPanelShown()).toBe(false);
    await desktop.press("Control+a");
    await desktop.type("don");
    await practice.comeBack();
    await practice.untilListening(() => desktop.activate(editor));
    await desktop.type("'t");
    await desktop.press("Control+s");
    expect(await program.isPanelShown()).toBe(false);
    await practice.comeBack();

    await program.press("Alt+s");
    await program.hears("Answer submitted.");
    expect(await program.isPanelShown()).toBe(false);
    await program.activate(/^Finish/);
    await program.shows("100%");
  });
});

test.describe("with a target file", () => {
  const workbook = { workspaceGroupId: "ws-list", workspaceRootExerciseId: "first" };
  const exercises = [
    actionExercise("first", ["save_file"], { environment: "list.txt", target: "one.txt" }),
    actionExercise("second", ["save_file"], { target: "two.txt" }),
  ].map((exercise) => ({ ...exercise, ...workbook }));
  const files = { "list.txt": "rice\n", "one.txt": "rice\ntea", "two.txt": "rice\ntea, jam" };
  test.use({ serverOptions: practiceCourse(exercises, files) });

  test("the saved file decides, and a shared one carries on into the next question", async ({
    program,
    desktop,
    practice,
  }) => {
    async function append(text: string) {
      const editor = await practice.startAttemptIn("list.txt");
      await desktop.press("Control+End");
      await desktop.type(text);
      await practice.saveAndClose(editor);
    }

    await practice.begin("Learn");
    await program.shows("Press Ctrl + S");
    await append("tee");
    await practice.submit(WRONG);
    await program.shows('line 2: expected "tea", found "tee"');
    await program.hears("Workbook reset for your next attempt.");
    const [workspace = ""] = await desktop.opened();
    expect(await readFile(workspace, "utf8")).toBe("rice\n");

    await practice.goOn("Try Again");
    await append("tea");
    await practice.submit(RIGHT);
    await practice.goOn("Next Question");
    await append(", jam");
    await practice.submit(RIGHT);
  });
});

test.describe("with office files", () => {
  const exercises = ["xlsx", "docx"].map((kind) =>
    actionExercise(kind, ["save_file"], { environment: `work.${kind}`, target: `target.${kind}` }),
  );
  test.use({
    serverOptions: async ({ baseURL: _ }, use) =>
      use(
        practiceCourse(exercises, {
          "work.xlsx": await officeFile("wrong.xlsx"),
          "target.xlsx": await officeFile("target.xlsx"),
          "work.docx": await officeFile("wrong.docx"),
          "target.docx": await officeFile("target.docx"),
        }),
      ),
  });

  test("a broken file is a wrong answer with a reason, and a sound one passes", async ({
    program,
    desktop,
    practice,
  }) => {
    /** No office program is installed, so the test saves in its place. */
    async function submitSaved(content: Uint8Array, verdict: string) {
      const before = (await desktop.opened()).length;
      await program.press("Alt+Enter");
      await program.hears("Could not confirm that work.");
      await writeFile((await desktop.opened())[before] ?? "", content);
      await practice.submit(verdict);
    }

    await practice.begin("Learn");
    const tries = [
      [await officeFile("protected.xlsx"), (await officeFile("target.xlsx")).subarray(0, 3000)],
      [new Uint8Array(), await officeFile("target.xlsx")],
    ];
    for (const [index, sound] of ["other-formula.xlsx", "restyled.docx"].entries()) {
      if (index > 0) await practice.goOn("Next Question");
      for (const broken of tries[index] ?? []) {
        await submitSaved(broken, WRONG);
        await program.shows("could not be read");
        await practice.goOn("Try Again");
      }
      await submitSaved(await officeFile(sound), RIGHT);
    }
  });
});

test.describe("with a file that no program opens", () => {
  const exercise = actionExercise("letter", ["save_file"], { environment: "letter.docx" });
  test.use({
    serverOptions: async ({ baseURL: _ }, use) =>
      use(practiceCourse([exercise], { "letter.docx": await officeFile("wrong.docx") })),
  });

  test("the learner hears that it did not open", async ({ program, desktop, practice }) => {
    await desktop.setDefaultProgramFor(["text/plain"]);
    await practice.begin("Learn");
    await program.press("Alt+Enter");
    await program.hears("Could not open letter.docx.");

    const outcomes = /letter\.docx (opened|is open)|in front|Open request sent/;
    expect(program.main.spoken.join("\n")).not.toMatch(outcomes);
    expect(await desktop.opened()).toEqual([]);
  });
});

test.describe("with a question about the learner's own folders", () => {
  const config = { specialFolder: "Documents", relativePath: "notes.txt" };
  test.use({
    serverOptions: practiceCourse([
      {
        id: "notes",
        kind: "dynamicAnswer",
        question: "Is there a notes.txt?",
        score: "1",
        answerSource: { kind: "probe", probeType: "SPECIAL_FOLDER_FILE_EXISTS", config },
      },
    ]),
  });

  test("the right answer changes once the file exists", async ({ desktop, practice }) => {
    await practice.begin("Learn");
    await practice.answer("yes", "Wrong Answer");
    await practice.goOn("Try Again");
    await writeFile(join(desktop.home, "Documents/notes.txt"), "");
    await practice.answer("yes", "Correct Answer");
  });
});
