import type { ExerciseRecord } from "../../../web/data/records/exercise.ts";
import { expect, test } from "../../support/fixtures.ts";
import { courseCard } from "../../support/steps/catalog.ts";
import { SpellingSteps } from "../../support/steps/spelling.ts";

test("the self-evaluation sets the level, for good", async ({ app, page, server }) => {
  const spelling = new SpellingSteps(page, app);
  await spelling.beginOffline(server);
  await expect(spelling.button("Start Test")).toBeVisible();
  await app.expectAccessible("spelling-welcome");
  await app.press("Alt+v");
  await expect(spelling.content).toBeFocused();
  await app.expectAccessible("spelling-get-ready");
  await app.press("Alt+ArrowRight");

  await spelling.atQuestion(1);
  await app.expectAccessible("spelling-missing-letters");
  await spelling.answerAll(1, 3, [1]);
  await spelling.atQuestion(4);
  await expect(spelling.content).toContainText(/Your word is: (?!SCRUB)[SCRUB]{5}/);
  await app.press("Alt+h", "Alt+i");
  await expect(page.getByRole("textbox")).toBeFocused();
  await page.keyboard.type("sc rubs");
  await app.hears("Maximum length reached.");
  await app.expectAccessible("spelling-unscramble");
  await app.press("Enter");
  await expect(spelling.feedback).toBeFocused();
  await app.press("Escape", "Alt+ArrowRight");
  // 48 of 58 points, and only with the last answer counted.
  await spelling.answerAll(5, 10, [8]);

  await expect(spelling.content).toBeFocused();
  await expect(spelling.content).toContainText("placed at the Advance level");
  await app.expectAccessible("spelling-placement");
  await app.press("Alt+h");
  const topics = spelling.button(/^module .* status is Not Attempted/);
  await expect(topics).toHaveText([/Education/, /Life Skills/, /Jobs and Career/]);

  await spelling.restart();
  await expect(topics).toHaveCount(3);
  await expect(spelling.button("Self Evaluation")).toBeHidden();
  expect(await spelling.storedData()).toMatchObject({ userLevel: "Advance" });
  await app.press("Alt+b");
  await expect(courseCard(page, "Computer Basics")).toBeVisible();
});

test("a learner who skipped comes back to it, by Back or from a topic", async ({
  app,
  page,
  server,
}) => {
  const spelling = new SpellingSteps(page, app);
  await spelling.beginOffline(server);
  await spelling.skipSelfEvaluation();
  await app.activate(spelling.button(/^Back$/));
  await expect(spelling.content).toBeFocused();
  await spelling.skipSelfEvaluation();

  await spelling.openLevel("Level Two", "Learn");
  await app.press("Alt+b");
  await expect(spelling.button("topic Level one")).toBeFocused();
  await app.press("Alt+e");
  await expect(spelling.button("Start Test")).toBeVisible();
  await app.press("Alt+o");
  await app.activate(spelling.button("Go to Learn Spellings Dashboard"));
  await expect(spelling.content).toBeFocused();
  await app.press("Alt+b");
  await expect(courseCard(page, "Computer Basics")).toBeVisible();
});

/** Runs in the page: gives the self-evaluation's first exercises other templates. */
function replaceExercises(records: Omit<ExerciseRecord, "id">[]): Promise<void> {
  return new Promise((resolve) => {
    const opening = indexedDB.open("TovaliDatabase");
    opening.onsuccess = () => {
      const change = opening.result.transaction("exercises", "readwrite");
      for (const [index, record] of records.entries()) {
        change
          .objectStore("exercises")
          .put({ ...record, id: `exercise0${index + 1}-self-evaluation` });
      }
      change.oncomplete = () => resolve(opening.result.close());
    };
  });
}

test("sentences and matching are asked and marked", async ({ app, page, server }) => {
  const spelling = new SpellingSteps(page, app);
  await spelling.beginOffline(server);
  const items = [
    { word: "pen", definition: "It holds ink" },
    { word: "bag", definition: "It holds books" },
  ];
  const correct = "we read one new book in class every single week";
  await page.evaluate(replaceExercises, [
    {
      question: "Type it",
      data: { score: 5, template: "st-sentence-typing", templateData: { correct } },
    },
    {
      question: "Match",
      data: {
        score: 7,
        template: "st-dropdown",
        templateData: { items },
        custom: { orderIndex: 1 },
      },
    },
  ]);
  await app.activate(spelling.button("Start Test"));
  await expect(spelling.content).toBeFocused();
  await app.press("Alt+ArrowRight");

  await app.typeInto(
    page.getByRole("textbox", { name: "Your answer:" }),
    correct.replace("week", "weak"),
  );
  await app.expectAccessible("spelling-sentence");
  await app.press("Enter");
  await expect(spelling.feedback).toContainText('You typed "weak" for "week".');
  await app.press("Alt+ArrowRight");

  await expect(page.getByRole("heading", { name: "question 2." })).toBeFocused();
  for (const { word, definition } of items) {
    await expect(spelling.button("Submit")).toBeDisabled();
    await app.activate(page.getByRole("combobox", { name: definition }), word.charAt(0));
    await app.hears(`Selected "${word}" for item`);
  }
  await app.expectAccessible("spelling-dropdown");
  await app.activate(spelling.button("Submit"));
  await app.activate(spelling.button("Continue"));
  await spelling.atQuestion(3);

  await app.activate(spelling.button(/^Back$/));
  await expect(courseCard(page, "Computer Basics")).toBeVisible();
  await spelling.restart();
  await spelling.skipSelfEvaluation();
  await expect(spelling.button("Score: 7")).toBeVisible();
});
