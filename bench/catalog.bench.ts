import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium, type Page } from "@playwright/test";
import { onTestFinished, test } from "vitest";
import { LocalServer } from "../e2e/support/localServer.ts";
import { servePage } from "../e2e/support/pageServer.ts";
import { StandInShell } from "../e2e/support/standInShell.ts";
import playwrightConfig from "../playwright.config.ts";
import { median, recordFigure } from "./support/figures.ts";

const CHAPTERS_PER_COURSE = 100;
const ACTIONS_PER_COURSE = 25;
const VISITS = 5;
const QUERIES = ["c", "chapter 4", "course 17", "module", "nothing"];

const range = (length: number) => Array.from({ length }, (_, index) => index);

function catalogOf(courseCount: number) {
  const courses = range(courseCount).map((n) => ({
    id: `course-${n}`,
    title: `Course ${n}`,
    moduleIds: range(10).map((m) => `module-${n}-${m}`),
    totalModules: 10,
  }));
  const modules = courses.flatMap(({ id: courseId, moduleIds }) =>
    moduleIds.map((id, m) => ({
      id,
      title: `Module ${m}`,
      chapterIds: range(CHAPTERS_PER_COURSE / 10).map((c) => `${courseId}:${m * 10 + c}`),
    })),
  );
  const content = { texts: [{ content: ["Some study text. ".repeat(30)] }] };
  const chapters = modules
    .flatMap(({ chapterIds }) => chapterIds)
    .map((id) => ({ id, title: `Chapter ${id.split(":")[1]}`, exerciseIds: [], content }));
  const userProgressActionsByMode = courses.flatMap(({ id: courseId }) =>
    range(ACTIONS_PER_COURSE).map((c) => ({
      id: `${courseId}:${c}`,
      type: "CHAPTER_COMPLETE",
      mode: "test",
      courseId,
      syncStatus: "synced",
    })),
  );
  return { courses, modules, chapters, userProgressActionsByMode };
}

/** Runs in the page: writes rows straight into the local database, as the signed-in user's. */
async function storeRows(json: string) {
  const result = <T>(request: IDBRequest<T>) =>
    new Promise<T>((resolve) => request.addEventListener("success", () => resolve(request.result)));
  const database = await result(indexedDB.open("TovaliDatabase"));
  const [user] = await result(database.transaction("user").objectStore("user").getAll());
  for (const [table, rows] of Object.entries<object[]>(JSON.parse(json))) {
    const store = database.transaction(table, "readwrite").objectStore(table);
    for (const row of rows) store.put({ ...row, userId: user.id, timestamp: new Date() });
    await result(store.count());
  }
  database.close();
}

/** Runs in the page: the time since its start at which the selector first matches, on screen. */
async function timeOf(selector: string) {
  while (!document.querySelector(selector)) await new Promise(requestAnimationFrame);
  return performance.now();
}

/** Runs in the page: from a change of the search text to the frame that shows its answer. */
async function timeSearch(query: string) {
  const field = document.querySelector('input[type="search"]');
  const start = performance.now();
  Reflect.set(HTMLInputElement.prototype, "value", query, field);
  field?.dispatchEvent(new Event("input", { bubbles: true }));
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
  return document.querySelector('main [aria-current="page"]') ? performance.now() - start : NaN;
}

async function measure(page: Page, courseCount: number) {
  await page.evaluate(storeRows, JSON.stringify(catalogOf(courseCount)));
  const lastCard = `main li:nth-child(${courseCount}) button`;
  // The percentages come with the search index.
  const percentage = 'main [role="progressbar"]';
  const goTo = (route: string) =>
    page.evaluate((hash) => {
      location.hash = hash;
      return performance.now();
    }, route);

  async function timeStart() {
    await page.reload({ waitUntil: "commit" });
    const time = await page.evaluate(timeOf, lastCard);
    await page.evaluate(timeOf, percentage);
    return time;
  }
  // These rows missed the integrity check that ends a synchronisation, so one start makes up for it.
  const startWithCheck = await timeStart();
  const coldStart = await timeStart();

  const usable: number[] = [];
  const indexed: number[] = [];
  for (const _ of range(VISITS)) {
    await goTo("/attempt-history");
    await page.locator(lastCard).waitFor({ state: "detached" });
    const start = await goTo("/");
    usable.push((await page.evaluate(timeOf, lastCard)) - start);
    indexed.push((await page.evaluate(timeOf, percentage)) - start);
  }
  const searches: number[] = [];
  for (const query of QUERIES) searches.push(await page.evaluate(timeSearch, query));
  return {
    startWithCheck,
    coldStart,
    usable: median(usable),
    indexed: median(indexed),
    search: Math.max(...searches),
  };
}

test("the dashboard stays quick with 200 courses of 100 chapters and 5,000 actions", async () => {
  const server = await LocalServer.launch({ courses: [] });
  const { origin, close } = await servePage();
  const browser = await chromium.launch(playwrightConfig.projects?.[0]?.use?.launchOptions);
  const folder = await mkdtemp(join(tmpdir(), "tovali-bench-"));
  onTestFinished(async () => {
    await browser.close();
    close();
    await server.dispose();
    await rm(folder, { recursive: true });
  });

  const page = await browser.newPage();
  const shell = new StandInShell(page, folder);
  await shell.install(server.address);
  shell.store.set("auth_token", await server.tokenFor("learner"));
  await page.goto(origin);
  await page.evaluate(timeOf, "main li button");
  // Or its empty catalog would replace the one stored below.
  await server.stop();

  const half = await measure(page, 100);
  const full = await measure(page, 200);
  recordFigure("Dashboard of 200 courses, usable", full.usable, "ms", 1000);
  recordFigure("Dashboard of 200 courses, from a cold page", full.coldStart, "ms", 1000);
  recordFigure("The same, with the integrity check to run", full.startWithCheck, "ms");
  recordFigure("Dashboard of 200 courses, slowest search", full.search, "ms", 100);
  recordFigure("Search index of 200 courses against 100", full.indexed / half.indexed, "times", 2);
});
