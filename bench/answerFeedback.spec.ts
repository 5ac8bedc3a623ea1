import { expect, test } from "../e2e/support/program/fixtures.ts";
import { QuizSteps, quizCourse } from "../e2e/support/steps/quiz.ts";
import { median, percentile, recordFigure } from "./support/figures.ts";

const ANSWERS = 40;

test.use({ serverOptions: quizCourse(ANSWERS + 1) });

/** Runs in the page: stores earlier answers to the course for the signed-in learner. */
function storeActions(count: number): Promise<void> {
  return new Promise((resolve) => {
    const opening = indexedDB.open("TovaliDatabase");
    opening.onsuccess = () => {
      const change = opening.result.transaction(["user", "userProgressActionsByMode"], "readwrite");
      const users = change.objectStore("user").getAll();
      users.onsuccess = () => {
        for (let index = 0; index < count; index++) {
          const exercise = { id: `earlier-${index}`, question: "An earlier question?", data: {} };
          change.objectStore("userProgressActionsByMode").put({
            id: exercise.id,
            type: "EXERCISE_COMPLETE",
            mode: "learn",
            courseId: "quiz",
            userId: users.result[0].id,
            timestamp: new Date(),
            syncStatus: "pending",
            data: { score: 1, userAnswer: "true", exercise },
          });
        }
      };
      change.oncomplete = () => resolve(opening.result.close());
    };
  });
}

/** Runs in the page: notes the time from each Alt+S until its dialog has been painted. */
function timeFeedback(): void {
  const times: number[] = [];
  Reflect.set(window, "feedbackTimes", times);
  const waitForDialog = (start: number) =>
    requestAnimationFrame(() => {
      if (!document.querySelector('[role="dialog"] [data-verdict]')) return waitForDialog(start);
      setTimeout(() => times.push(performance.now() - start));
    });
  const onKey = ({ altKey, key, timeStamp }: KeyboardEvent) => {
    // The display server's clock, from which the stamp comes, can run ahead of the page's.
    if (altKey && key === "s") waitForDialog(Math.min(timeStamp, performance.now()));
  };
  addEventListener("keydown", onKey, true);
}

for (const storedActions of [0, 5000]) {
  test(`feedback follows Alt+S at once, with ${storedActions} stored actions`, async ({
    program,
  }) => {
    test.slow();
    const quiz = new QuizSteps(program);
    await program.startAs("learner");
    await program.shows("Quiz");
    await program.main.evaluate(storeActions, storedActions);
    await program.quit();
    await program.start();
    await quiz.begin();

    await program.main.evaluate(timeFeedback);
    for (let question = 1; question <= ANSWERS; question++) {
      await quiz.answer();
      await quiz.goOnTo(question + 1);
    }
    const times: number[] = await program.main.evaluate(() => Reflect.get(window, "feedbackTimes"));
    expect(times).toHaveLength(ANSWERS);
    const name = `Alt+S to feedback with ${storedActions} stored actions`;
    recordFigure(`${name}, median`, median(times), "ms");
    recordFigure(`${name}, 95th percentile`, percentile(times, 0.95), "ms", 100);
  });
}
