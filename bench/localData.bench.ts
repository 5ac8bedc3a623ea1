import { chromium, type Page } from "@playwright/test";
import { afterAll, expect, test } from "vitest";
import { bundleDataLayer, type DataLayer } from "../e2e/sync/bundleDataLayer.ts";
import playwrightConfig from "../playwright.config.ts";
import { median, recordFigure } from "./support/figures.ts";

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

test("recording an answer does not slow down with 5,000 stored actions", async () => {
  const [fresh, seasoned] = [await learnerWith(0), await learnerWith(5000)];
  const withNone: number[] = [];
  const withMany: number[] = [];
  for (let index = 0; index < 101; index++) {
    withNone.push(await fresh.evaluate((id) => timeAnswer(id), `new-${index}`));
    withMany.push(await seasoned.evaluate((id) => timeAnswer(id), `new-${index}`));
  }
  const [none, many] = [median(withNone), median(withMany)];
  recordFigure("Recording an answer", none, "ms");
  recordFigure("Recording an answer with 5,000 stored actions", many / none, "times", 1.5);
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
      await dataLayer.initDatabase();
      await dataLayer.syncAllCoursesFromAPI();
      return { written, stored: await dataLayer.appDatabase.exercises.count() };
    });
  const first = await start();
  await load(page);
  const second = await start();
  recordFigure("Built-in exercises rewritten at a second start", second.written, "", 0);
  expect(first.written).toBeGreaterThan(0);
  expect(second).toEqual({ written: 0, stored: first.stored });
});
