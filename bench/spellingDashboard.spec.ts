import { expect, test } from "../e2e/support/fixtures.ts";
import { courseCard } from "../e2e/support/steps/catalog.ts";
import { SpellingSteps } from "../e2e/support/steps/spelling.ts";
import { storedRows } from "../e2e/support/storedRows.ts";
import type { ChapterRecord } from "../web/data/records/course.ts";
import type { ExerciseRecord } from "../web/data/records/exercise.ts";
import { median, recordFigure } from "./support/figures.ts";

const STARTS = 5;

/** Runs in the page: stores a right answer to everything, and every chapter's end, in both modes. */
function completeCourse(content: { chapters: ChapterRecord[]; exercises: ExerciseRecord[] }) {
  const byId = new Map(content.exercises.map((exercise) => [exercise.id, exercise]));
  const actions = content.chapters.flatMap(({ id: chapterId, exerciseIds }) => [
    { id: chapterId, type: "CHAPTER_COMPLETE" },
    ...exerciseIds.map((id) => {
      const exercise = { ...byId.get(id), hierarchy: { chapterId, moduleIds: [] } };
      const data = { score: exercise.data?.score, userAnswer: "word", exercise };
      return { id, type: "EXERCISE_COMPLETE", data };
    }),
  ]);
  return new Promise<void>((resolve) => {
    const opening = indexedDB.open("TovaliDatabase");
    opening.onsuccess = () => {
      const change = opening.result.transaction(["user", "userProgressActionsByMode"], "readwrite");
      const users = change.objectStore("user").getAll();
      users.onsuccess = () => {
        const owner = {
          courseId: "spellingTool",
          userId: users.result[0].id,
          syncStatus: "synced",
        };
        for (const mode of ["learn", "test"]) {
          for (const action of actions) {
            change
              .objectStore("userProgressActionsByMode")
              .put({ ...action, ...owner, mode, timestamp: new Date() });
          }
        }
      };
      change.oncomplete = () => resolve(opening.result.close());
    };
  });
}

/** Runs in the page: the time from the next key press until the topics' statuses are painted. */
function timeDashboard(): { time: Promise<number> } {
  const time = new Promise<number>((resolve) => {
    const waitForPaint = (start: number) =>
      requestAnimationFrame(() => {
        if (!document.querySelector('[aria-label$="status is Completed"]'))
          return waitForPaint(start);
        setTimeout(() => resolve(performance.now() - start));
      });
    addEventListener("keydown", ({ timeStamp }) => waitForPaint(timeStamp), {
      capture: true,
      once: true,
    });
  });
  return { time };
}

test("the dashboard opens at once with every exercise answered", async ({ app, page, server }) => {
  const spelling = new SpellingSteps(page, app);
  await spelling.beginOffline(server);
  await spelling.skipSelfEvaluation();
  await expect.poll(() => spelling.storedData()).toHaveProperty("selfEvaluationStatus");
  await page.evaluate(completeCourse, {
    chapters: await page.evaluate(storedRows<ChapterRecord>, "chapters"),
    exercises: await page.evaluate(storedRows<ExerciseRecord>, "exercises"),
  });

  const times: number[] = [];
  for (let start = 0; start < STARTS; start++) {
    await app.start();
    await app.tabTo(courseCard(page, "Learn Spellings").getByRole("button"));
    const timing = await page.evaluateHandle(timeDashboard);
    await app.press("Enter");
    times.push(await timing.evaluate(({ time }) => time));
  }
  recordFigure("Spelling dashboard with everything answered", median(times), "ms", 500);
});
