import { expect, type Page } from "@playwright/test";
import type { AppDriver } from "../appDriver.ts";
import { chapterButton, openCourse } from "./catalog.ts";

/** The exercise screen as a learner works it, for every journey that has to answer questions. */
export class ExerciseSteps {
  private readonly page: Page;
  private readonly app: AppDriver;

  constructor(page: Page, app: AppDriver) {
    this.page = page;
    this.app = app;
  }

  /** From the dashboard. */
  async openCourse(title: string): Promise<void> {
    await openCourse(this.page, this.app, title);
  }

  /** From the course page. */
  async openChapter(title: string): Promise<void> {
    await this.app.activate(chapterButton(this.page, title));
  }

  /** From the chapter page. */
  async start(mode: "Learn" | "Test"): Promise<void> {
    await expect(this.page.getByRole("heading", { name: "Chapter Overview" })).toBeFocused();
    await this.app.press(`Alt+${mode[0]?.toLowerCase()}`);
    await this.expectStarted(mode);
  }

  async expectStarted(mode: "Learn" | "Test"): Promise<void> {
    await expect(this.page.getByRole("heading", { name: `(${mode} Mode)` })).toBeFocused();
    await expect(this.card()).toBeVisible();
  }

  card(position = /Question \d+ of/) {
    return this.page.getByRole("group", { name: position });
  }

  async expectOnQuestion(number: number): Promise<void> {
    await expect(this.card(new RegExp(`Question ${number} of`))).toBeFocused();
  }

  /** Picks one option with the arrow keys. */
  async choose(option: string): Promise<void> {
    const options = await this.page.getByRole("radio").all();
    const wanted = this.page.getByRole("radio", { name: option, exact: true });
    await this.app.activate(this.page.getByRole("radio").first(), "Space");
    for (const _ of options) if (!(await wanted.isChecked())) await this.app.press("ArrowDown");
    await expect(wanted).toBeChecked();
  }

  async tick(...options: string[]): Promise<void> {
    for (const name of options) {
      await this.app.activate(this.page.getByRole("checkbox", { name, exact: true }), "Space");
    }
  }

  async type(answer: string): Promise<void> {
    await this.app.press("Alt+i");
    await expect(this.page.getByRole("textbox", { name: "Enter your answer" })).toBeFocused();
    await this.page.keyboard.type(answer);
  }

  /** Waits for the dialog to take the focus, and gives it. */
  async dialog(name: string) {
    const dialog = this.page.getByRole("dialog", { name, exact: true });
    await expect(dialog).toBeFocused();
    return dialog;
  }

  async leaveDialog(name: string, button: string): Promise<void> {
    const dialog = await this.dialog(name);
    await this.app.activate(dialog.getByRole("button", { name: button, exact: true }));
    await expect(dialog).toBeHidden();
  }

  /** Submits a right answer in learn mode and goes on from its feedback. */
  async submitRight(button = "Next Question"): Promise<void> {
    await this.app.press("Alt+s");
    await this.leaveDialog("Correct Answer", button);
  }
}
