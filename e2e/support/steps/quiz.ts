import { expect } from "@playwright/test";
import type { CourseFixture } from "../courseFixture.ts";
import type { Program } from "../program/program.ts";

/** For `serverOptions`: one chapter of statements, all of them true. */
export function quizCourse(questionCount: number): { courses: CourseFixture[] } {
  const exercises = Array.from({ length: questionCount }, (_, index) => ({
    id: `statement-${index + 1}`,
    kind: "conceptual" as const,
    type: "true_false",
    question: `Statement ${index + 1} is true.`,
    correctAnswer: "true",
    score: "1",
  }));
  const materials = [{ title: "Notes", notes: "Read this first." }];
  const chapters = [
    { id: "statements", name: "Statements", subModuleId: "facts", materials, exercises },
  ];
  const modules = [{ id: "facts", name: "Facts" }];
  return { courses: [{ id: "quiz", courseName: "Quiz", modules, chapters }] };
}

/** A learn session of `quizCourse` in the real program. */
export class QuizSteps {
  private readonly program: Program;

  constructor(program: Program) {
    this.program = program;
  }

  /** From the dashboard. */
  async begin(): Promise<void> {
    await this.program.shows("Quiz");
    await this.program.activate(/(Start|Resume) course/);
    await this.program.shows("Start chapter");
    await this.program.activate("Start chapter");
    await this.expectFocusOn("Chapter Overview");
    await this.program.press("Alt+L");
    await this.expectFocusOn("Statements (Learn Mode)");
  }

  /**
   * From the dashboard, through Continue Learning. That stops at the overview when the chapter was
   * opened after its draft was last saved.
   */
  async resume({ mayStopAtOverview = false } = {}): Promise<void> {
    await this.program.shows("Resume course");
    await this.program.activate("Resume course");
    await this.program.shows("Continue learning");
    await this.program.press("Alt+C");
    if (mayStopAtOverview) {
      const focused = () => this.program.main.focusedName();
      await expect.poll(focused, { intervals: [50] }).toMatch(/Overview|Learn Mode/);
      if ((await focused()).includes("Overview")) await this.program.press("Alt+L");
    }
    await this.expectFocusOn("Statements (Learn Mode)");
  }

  async answer(): Promise<void> {
    await this.program.activate(/^True$/, "Space");
    await this.program.press("Alt+S");
    await this.expectFocusOn("Correct Answer");
  }

  /** From the feedback dialog. */
  async goOnTo(question: number): Promise<void> {
    await this.program.activate("Next Question");
    await this.expectFocusOn(`Question ${question} of`);
  }

  async expectFocusOn(name: string): Promise<void> {
    await expect.poll(() => this.program.main.focusedName(), { intervals: [50] }).toContain(name);
  }
}
