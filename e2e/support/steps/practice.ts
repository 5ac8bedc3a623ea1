import { expect } from "@playwright/test";
import type { CourseFixture, ExerciseFixture } from "../courseFixture.ts";
import type { Desktop, DesktopWindow } from "../program/desktop.ts";
import type { Program } from "../program/program.ts";

/** A course of one chapter, for `serverOptions`. Files are named by their media keys. */
export function practiceCourse(exercises: ExerciseFixture[], media: CourseFixture["media"] = {}) {
  const materials = [{ title: "Notes", notes: "Read this first." }];
  const course: CourseFixture = {
    id: "desk",
    courseName: "Desk",
    modules: [{ id: "work", name: "Work" }],
    chapters: [{ id: "tasks", name: "Tasks", subModuleId: "work", materials, exercises }],
    media,
  };
  return { courses: [course] };
}

export function actionExercise(
  id: string,
  steps: unknown[],
  files: { environment?: string; target?: string } = {},
): ExerciseFixture {
  const download = (fn: string, keyField: string, name?: string) =>
    name ? [{ action: { fn, fnArgs: [name] }, [keyField]: name }] : [];
  const systemPreSteps = [
    ...download("downloadFile", "environmentMediaKey", files.environment),
    ...download("downloadTargetFile", "targetMediaKey", files.target),
  ];
  return { id, kind: "actionBased", question: `Task ${id}`, score: "1", steps, systemPreSteps };
}

/** An action exercise as a learner works it in the real program, beside a real text editor. */
export class PracticeSteps {
  private readonly program: Program;
  private readonly desktop: Desktop;

  constructor(program: Program, desktop: Desktop) {
    this.program = program;
    this.desktop = desktop;
  }

  /** From a cold start to the first question of `practiceCourse`. */
  async begin(mode: "Learn" | "Test"): Promise<void> {
    const { program, desktop } = this;
    await desktop.installProgram(
      "default-program",
      'echo "$1" >>"$HOME/opened"; case "$1" in *.txt) exec mousepad --disable-server "$1";; esac',
    );
    await desktop.installProgram("espeak-ng", 'echo "$(cat)" >>"$HOME/spoken"');
    await program.startAs("learner");
    await program.shows("Desk");
    await program.activate("Start course");
    await program.shows("Start chapter");
    await program.activate("Start chapter");
    await program.shows(`${mode} Mode`);
    await program.press(`Alt+${mode[0]}`);
    await this.expectFocusOn(`(${mode} Mode)`);
  }

  async expectFocusOn(name: string | RegExp): Promise<void> {
    await expect.poll(() => this.program.main.focusedName(), { intervals: [50] }).toMatch(name);
  }

  async turnGuidanceOn(): Promise<void> {
    await this.program.activate("Guided mode is currently", "Space");
    await this.program.shows("Guided mode keyboard shortcuts");
  }

  /** Starts the attempt and returns once the file's editor is in front and is being listened to. */
  startAttemptIn(fileName: string): Promise<DesktopWindow> {
    return this.untilListening(async () => {
      await this.program.press("Alt+Enter");
      // The shell looks for the window for three seconds, and a busy machine may need longer.
      await this.program.hears(new RegExp(`${fileName} (opened|is in front)`));
      const editor = await this.desktop.waitForWindow(({ title }) => title.includes(fileName));
      await expect.poll(() => this.desktop.activeWindowId()).toBe(editor.id);
      return editor;
    });
  }

  /** Leaves for another program; the listener starts once that has been in front for a moment. */
  async untilListening<Result>(leave: () => Promise<Result>): Promise<Result> {
    const starts = this.listenerEvents("START");
    const result = await leave();
    await expect
      .poll(() => this.listenerEvents("START"), { intervals: [20] })
      .toBeGreaterThan(starts);
    return result;
  }

  /** Comes back to the main window and stays until the listener has stopped. */
  async comeBack(): Promise<void> {
    const stops = this.listenerEvents("STOP");
    await this.program.focus();
    await expect
      .poll(() => this.listenerEvents("STOP"), { intervals: [20] })
      .toBeGreaterThan(stops);
  }

  async saveAndClose(editor: DesktopWindow): Promise<void> {
    const titleNow = async () =>
      (await this.desktop.windows()).find(({ id }) => id === editor.id)?.title;
    await this.desktop.press("Control+s");
    await expect.poll(titleNow).not.toMatch(/^\*/);
    await this.desktop.press("Control+q");
    await expect.poll(titleNow).toBeUndefined();
    await this.program.focus();
  }

  async expectInstruction(text: string): Promise<void> {
    const shown = async () => (await this.program.panel.text()).trim().split("\n").at(-1);
    await expect.poll(shown, { intervals: [20] }).toBe(text);
  }

  /** Submits in learn mode and waits for the feedback dialog of this title. */
  async submit(verdict: string): Promise<void> {
    await this.program.press("Alt+s");
    await this.expectFocusOn(verdict);
  }

  async answer(text: string, verdict: string): Promise<void> {
    await this.program.press("Alt+i");
    await this.expectFocusOn("Enter your answer");
    await this.desktop.type(text);
    await this.submit(verdict);
  }

  /** Leaves the feedback dialog by a button, and waits to be back on a question. */
  async goOn(button: "Try Again" | "Next Question"): Promise<void> {
    await this.program.activate(button);
    await this.expectFocusOn(/Question \d+ of/);
  }

  private listenerEvents(event: "START" | "STOP"): number {
    return this.program.output.split(`listener ${event}`).length - 1;
  }
}
