import type { ExerciseFixture } from "../support/courseFixture.ts";
import { expect, test } from "../support/fixtures.ts";
import { ExerciseSteps } from "../support/steps/exercises.ts";

const READ_KEYS = "plugin:key-listener|get_recorded_keys_with_timestamps";

const action = { kind: "actionBased", score: "1" } as const;
const probe = (probeType: string) =>
  ({ kind: "dynamicAnswer", score: "1", answerSource: { kind: "probe", probeType } }) as const;

const exercises: ExerciseFixture[] = [
  {
    ...action,
    id: "typing",
    question: "Type a word and save it.",
    description: "Work in any editor.",
    steps: [
      { type: "typing", text: "it's" },
      { type: "press_key", key: "Ctrl+S" },
    ],
  },
  {
    ...action,
    id: "follow-up",
    question: "Open the menu.",
    subQuestion: { type: "true-false", question: "Did it open?", correctAnswer: "true" },
  },
  { ...action, id: "unchecked", question: "Stretch.", skipValidation: true, notes: "Well done." },
  { ...probe("DESKTOP_ITEM_COUNT"), id: "icons", question: "How many icons are there?" },
  { ...probe("ALWAYS_PASS"), id: "opinion", question: "How was it?" },
];

test.use({
  serverOptions: {
    courses: [
      {
        id: "desk",
        courseName: "Desk",
        modules: [{ id: "work", name: "Work" }],
        chapters: [
          {
            id: "tasks",
            name: "Tasks",
            subModuleId: "work",
            materials: [{ title: "Notes", notes: "Read this first." }],
            exercises,
          },
        ],
      },
    ],
  },
});

test("each kind of question that is done on the desktop gets its own verdict", async ({
  app,
  page,
  shell,
}) => {
  const player = new ExerciseSteps(page, app);
  async function attemptWith(...keys: string[]) {
    shell.answer(READ_KEYS, () => keys.map((key) => ({ key, timestamp: 0 })));
    await app.press("Alt+Enter");
    await expect(page.getByRole("button", { name: "Submit Answer" })).toBeEnabled();
    await app.press("Alt+s");
  }

  await app.startAs("learner");
  await player.openCourse("Desk");
  await player.openChapter("Tasks");
  await player.start("Learn");
  await expect(page.getByRole("button", { name: "Submit Answer" })).toBeDisabled();
  const guidance = page.getByRole("switch", { name: "Guided mode is currently" });
  await app.activate(guidance, "Space");
  await expect(page.getByRole("region", { name: "Guided mode keyboard shortcuts" })).toBeVisible();
  await app.expectAccessible("exercise-action");
  await app.press("Space");

  shell.answer(READ_KEYS, () => Promise.reject(new Error("The listener has stopped")));
  await app.press("Alt+Enter");
  await expect(page.getByRole("button", { name: "Submit Answer" })).toBeEnabled();
  await app.press("Alt+s");
  await app.hears("Your answer could not be submitted.");
  await expect(player.card()).toContainText("0/3");

  await attemptWith("I", "T", "'", "S");
  await player.leaveDialog("Expected outcome not achieved", "Review Steps");
  const review = await player.dialog("Review steps");
  await expect(review).toContainText("Step 1: Type it's");
  await expect(review).not.toContainText("Step 2:");
  await app.expectAccessible("exercise-review-steps");
  await player.leaveDialog("Review steps", "Try Again");
  await player.expectOnQuestion(1);
  await attemptWith("I", "T", "'", "S", "Ctrl+S");
  await player.leaveDialog("Expected outcome achieved", "Next Question");

  await player.expectOnQuestion(2);
  await player.choose("True");
  await attemptWith();
  await player.leaveDialog("Correct Answer", "Next Question");

  await player.expectOnQuestion(3);
  await app.press("Alt+s");
  await app.hears("Answer submitted. Notes dialog opened.");
  await expect(await player.dialog("Notes")).toHaveAccessibleDescription("Well done.");
  await player.leaveDialog("Notes", "Next Question");

  await player.expectOnQuestion(4);
  await player.type("2");
  await app.press("Enter");
  await app.hears("This question cannot be checked on this device. Incorrect. 2 attempts");
  await player.leaveDialog("Wrong Answer", "Try Again");
  await player.expectOnQuestion(4);
  shell.answer("enumerate_desktop_items", () => [{ name: "Bin" }, { name: "Notes" }]);
  await player.type("2");
  await app.expectAccessible("exercise-text");
  await app.press("Enter");
  await app.hears("Correct. The answer is 2.");
  await player.leaveDialog("Correct Answer", "Next Question");

  await player.expectOnQuestion(5);
  await player.type("Fine");
  await app.press("Enter");
  await expect(await player.dialog("Notes")).toContainText("Click View Results");
  await player.leaveDialog("Notes", "View results");
  await expect(page).toHaveURL(/#\/score$/);
});

test.describe("on a Mac, in the smallest window", () => {
  test.use({ userAgent: "Mozilla/5.0 (Macintosh)", viewport: { width: 800, height: 600 } });

  test("a question that needs Windows can only be skipped", async ({ app, page }) => {
    const player = new ExerciseSteps(page, app);
    await app.startAs("learner");
    await player.openCourse("Desk");
    await player.openChapter("Tasks");
    await player.start("Test");
    await expect(player.card()).toContainText("This exercise requires Windows");
    await expect(page.getByRole("button", { name: "Submit Answer" })).toHaveCount(0);
    await app.expectAccessible("exercise-windows-only");

    await app.activate(page.getByRole("button", { name: "Skip this Windows-only question" }));
    await expect(player.card(/Question 2 of/)).toBeVisible();
  });
});
