import { setTimeout as pause } from "node:timers/promises";
import { brotliCompressSync } from "node:zlib";
import { expect, test } from "../e2e/support/program/fixtures.ts";
import type { Program, StartOptions } from "../e2e/support/program/program.ts";
import { median, recordFigure } from "./support/figures.ts";
import { idleLoadOf, memoryOf, processGroup } from "./support/processes.ts";

const STARTS = 7;
/** Until the announcements have been cleared and the start-up's garbage collected. */
const SETTLING_MS = 40_000;

declare global {
  var fieldFocusedAt: number | undefined;
}

/** The same program and its two windows, showing one field and nothing else. */
const BARE: StartOptions = {
  env: {
    TOVALI_TEST_PAGE: brotliCompressSync(
      '<!doctype html><input id="field"><script>field.focus()</script>',
    ).toString("base64"),
  },
};

/** Runs in the page before its own scripts. */
function noteFieldFocus(): void {
  addEventListener("focusin", ({ target }) => {
    if (target instanceof HTMLInputElement) globalThis.fieldFocusedAt ??= Date.now();
  });
}

async function timeStart(program: Program, options?: StartOptions): Promise<number> {
  const focusedAt = () => program.main.evaluate(() => globalThis.fieldFocusedAt ?? 0);
  const startedAt = Date.now();
  await program.start({ ...options, script: noteFieldFocus });
  await expect.poll(focusedAt).toBeGreaterThan(0);
  const elapsed = (await focusedAt()) - startedAt;
  await program.quit();
  return elapsed;
}

test("the start, against a bare page", async ({ program }) => {
  const bare: number[] = [];
  const ours: number[] = [];
  for (let start = 0; start < STARTS; start++) {
    bare.push(await timeStart(program, BARE));
    ours.push(await timeStart(program));
  }
  recordFigure("Start to a focused field, bare page", median(bare), "ms");
  recordFigure("Start to the focused sign-in screen", median(ours), "ms");
  recordFigure("Start, against the bare page", median(ours) / median(bare), "times", 2);
});

test("memory and load at rest, against a bare page", async ({ program }) => {
  // The first start stores the built-in course, which no later one does.
  await program.startAs("learner");
  await program.shows("Computer Basics");
  await program.quit();

  await program.start(BARE);
  await pause(SETTLING_MS);
  const bare = memoryOf(processGroup(program.pid));
  await program.quit();

  await program.start();
  await program.shows("Computer Basics");
  await pause(SETTLING_MS);
  const processes = processGroup(program.pid);
  const ours = memoryOf(processes);
  recordFigure("Memory at rest, bare page", bare, "MB");
  recordFigure("Memory at rest on the dashboard", ours, "MB");
  recordFigure("Memory, against the bare page", ours / bare, "times", 1.5);
  recordFigure("Idle on the dashboard", await idleLoadOf(processes), "% of a core", 1);
});
