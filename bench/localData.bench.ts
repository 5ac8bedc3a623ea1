import { chromium, type Page } from "@playwright/test";
import { afterAll, expect, test } from "vitest";
import { bundleDataLayer, type DataLayer } from "../e2e/sync/bundleDataLayer.ts";
import playwrightConfig from "../playwright.config.ts";

// In Chromium, since the cost lies in a real IndexedDB.

declare const dataLayer: DataLayer;
declare global {
  var timeAnswer: (id: string) => Promise<number>;
}

const script = await bundleDataLayer();
const browser = await chromium.launch(playwrightConfig.projects?.[0]?.use?.launchOptions);
afterAll(() => browser.close());

async function openPage(): Promise<Page> {
  const page = await browser.newPage();
  await page.route("**", (route) => route.fulfill({ contentType: "text/html", body: "" }));
  await load(page);
  return page;
}

async function load(page: Page): Promise<void> {
  await page.goto("http://localhost/");
  await page.addScriptTag({ content: script });
}

async function learnerWith(storedActions: number): Promise<Page> {
  const page = await openPage();
  await page.context().setOffline(true);
  await page.evaluate(async (count) => {
    const { appDatabase, whenUserIdle } = dataLayer;
    console.log = () => {};
    await dataLayer.initDatabase();
    await dataLayer.editUser("learner", { isSessionActive: 1 });
    const courseId = "spellingTool";
    const exercise = await appDatabase.exercises.get("exercise01-self-evaluation");
    const answerTo = (id: string) =>
      ({
        id,
        type: "EXERCISE_COMPLETE",
        courseId,
        userId: "learner",
        mode: "learn",
        timestamp: new Date(),
        data: { score: 5, userAnswer: "TUB", exercise },
      }) as const;
    await appDatabase.userProgressActionsByMode.bulkPut(
      Array.from({ length: count }, (_, index) => answerTo(`earlier-${index}`)),
    );

    const actor = dataLayer.createActor(dataLayer.UserStateMachine).start();
    actor.send({ type: "AUTHENTICATE_USER" });
    await whenUserIdle(actor);
    actor.send({ type: "ENROLL_IN_COURSE", id: courseId });
    await whenUserIdle(actor);
    globalThis.timeAnswer = async (id) => {
      const start = performance.now();
      actor.send({ type: "ADD_USER_ACTION", action: answerTo(id) });
      const { context } = await whenUserIdle(actor);
      const elapsed = performance.now() - start;
      if (context.error || !context.progress || context.progress.actions.length <= count)
        throw new Error(`The answer was not recorded: ${context.error}`);
      return elapsed;
    };
  }, storedActions);
  return page;
}

const median = (times: number[]) =>
  times.toSorted((a, b) => a - b)[times.length >> 1] ?? Number.NaN;

test("recording an answer does not slow down with 5,000 stored actions", async () => {
  const [fresh, seasoned] = [await learnerWith(0), await learnerWith(5000)];
  const withNone: number[] = [];
  const withMany: number[] = [];
  for (let index = 0; index < 101; index++) {
    withNone.push(await fresh.evaluate((id) => timeAnswer(id), `new-${index}`));
    withMany.push(await seasoned.evaluate((id) => timeAnswer(id), `new-${index}`));
  }
  const [none, many] = [median(withNone), median(withMany)];
  console.log(
    `Recording an answer: ${none.toFixed(1)} ms with no stored action, ${many.toFixed(1)} ms with 5,000: ${(many / none).toFixed(2)} times (goal: at most 1.5)`,
  );
  expect(many / none).toBeLessThanOrEqual(1.5);
});

test("a start with unchanged content rewrites no built-in exercise", async () => {
  const page = await openPage();
  await page.route("**/public/courses*", (route) =>
    route.fulfill({
      json: [],
      headers: {
        "Access-Control-Allow-Origin": "http://localhost",
        "Access-Control-Allow-Credentials": "true",
      },
    }),
  );
  const start = () =>
    page.evaluate(async () => {
      let written = 0;
      const count = () => void written++;
      dataLayer.appDatabase.exercises.hook("creating", count);
      dataLayer.appDatabase.exercises.hook("updating", count);
      const begun = performance.now();
      await dataLayer.initDatabase();
      await dataLayer.syncAllCoursesFromAPI();
      return { written, ms: Math.round(performance.now() - begun) };
    });
  const first = await start();
  await load(page);
  const second = await start();
  console.log(
    `Built-in exercises written: ${first.written} at the first start (${first.ms} ms), ${second.written} at the next (${second.ms} ms; goal: none)`,
  );
  expect(first.written).toBeGreaterThan(0);
  expect(second.written).toBe(0);
});
