import { expect, type Page } from "@playwright/test";
import type { ExerciseRecord } from "../../../web/data/records/exercise.ts";
import type { AppDriver } from "../appDriver.ts";
import type { LocalServer } from "../localServer.ts";
import { storedRows } from "../storedRows.ts";
import { openCourse } from "./catalog.ts";

/** The built-in spelling course, by keyboard. */
export class SpellingSteps {
  private readonly page: Page;
  private readonly app: AppDriver;
  private exercises: ExerciseRecord[] = [];

  constructor(page: Page, app: AppDriver) {
    this.page = page;
    this.app = app;
  }

  get feedback() {
    return this.page.getByRole("dialog", { name: "feedback dialog box" });
  }

  get content() {
    return this.page.locator("#content");
  }

  button(name: string | RegExp) {
    return this.page.getByRole("button", { name });
  }

  /** Signs in, takes the server away and opens the course. */
  async beginOffline(server: LocalServer): Promise<void> {
    await this.app.startAs("learner");
    await expect(this.page.getByRole("heading", { name: "Computer Basics" })).toBeVisible();
    await server.stop();
    this.exercises = await this.page.evaluate(storedRows<ExerciseRecord>, "exercises");
    await openCourse(this.page, this.app, "Learn Spellings");
  }

  async restart(): Promise<void> {
    await this.app.start();
    await openCourse(this.page, this.app, "Learn Spellings");
  }

  async skipSelfEvaluation(): Promise<void> {
    await expect(this.button("Skip Self Evaluation Test")).toBeVisible();
    await this.app.press("Alt+x");
    await expect(this.content).toBeFocused();
  }

  /** From the dashboard to the chapters of one of Education's levels. */
  async openLevel(level: string, mode: "Learn" | "Test"): Promise<void> {
    await this.app.activate(this.button("module Education"));
    await expect(this.button("Education topic Level one")).toBeFocused();
    await this.app.activate(this.button(`Education topic ${level}`));
    await expect(this.page.getByRole("dialog", { name: "Mode dialog box" })).toBeFocused();
    await this.app.press(`Alt+${mode === "Learn" ? "l" : "t"}`);
    await expect(this.content).toBeFocused();
  }

  async startChapter(number: number): Promise<void> {
    await this.app.activate(this.button(`Chapter ${number} of`));
  }

  /** Waits until that question has the focus, and gives its exercise. */
  async atQuestion(number: number): Promise<ExerciseRecord> {
    await expect(this.page.getByRole("heading", { name: `question ${number}.` })).toBeFocused();
    const shown = await this.content.innerText();
    const [exercise] = this.exercises
      .filter(
        ({ question, description }) =>
          description && shown.includes(description) && shown.includes(question),
      )
      .sort((a, b) => (b.description?.length ?? 0) - (a.description?.length ?? 0));
    if (!exercise) throw new Error(`No exercise matches ${shown}`);
    return exercise;
  }

  /** Answers until the feedback has the focus. */
  async answer({ data }: ExerciseRecord, isRight: boolean): Promise<void> {
    const word = [data.templateData.correct].flat().join("");
    if (data.template === "st-mcq-single") {
      const option = isRight ? word : (data.templateData.incorrect?.[0] ?? "");
      await this.app.activate(this.button(new RegExp(`selected , ${[...option].join(", ")},$`)));
    } else if (data.template === "st-fill-in-the-blank") {
      await this.app.typeInto(this.page.getByRole("textbox"), isRight ? word.toLowerCase() : "qq");
    } else {
      for (const [index, box] of (await this.page.getByRole("textbox").all()).entries()) {
        if (await box.isEditable())
          await this.app.typeInto(box, isRight ? word.charAt(index) : "q");
      }
    }
    await this.app.press("Alt+s");
    await expect(this.feedback).toBeFocused();
  }

  /** Answers a run of questions, going on after each. The numbers in `wrong` are missed. */
  async answerAll(first: number, last: number, wrong: number[] = []): Promise<void> {
    for (let number = first; number <= last; number++) {
      await this.answer(await this.atQuestion(number), !wrong.includes(number));
      await this.app.press("Alt+ArrowRight");
    }
  }

  /** What the course has stored in the learner's record. */
  async storedData(): Promise<Record<string, unknown>> {
    type User = { customProps: { tovali: { spellingTool: Record<string, unknown> } } };
    const [user] = await this.page.evaluate(storedRows<User>, "user");
    return user?.customProps.tovali.spellingTool ?? {};
  }
}
