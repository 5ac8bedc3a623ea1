import { setTimeout as pause } from "node:timers/promises";
import { expect, test } from "../e2e/support/program/fixtures.ts";
import { percentile, recordFigure } from "./support/figures.ts";
import { idleLoadOf } from "./support/processes.ts";

const KEY_COUNT = 1000;
const KEY_PERIOD_MS = 1000 / 12;
const HOLD_MS = 40;

declare global {
  var arrivals: { chord: unknown; time: number }[];
}

test.beforeEach(async ({ program }) => {
  await program.start();
  await program.openOtherProgram();
  await program.main.invoke("plugin:key-listener|set_system_action_capture_armed", { armed: true });
  await expect.poll(() => program.output).toContain("Registered WM_HOTKEY");
});

test("a thousand keys reach the page once each, 95 in 100 within 30 ms", async ({
  program,
  desktop,
}) => {
  await program.main.evaluate(() => {
    const host = globalThis.__TOVALI_HOST__;
    globalThis.arrivals = [];
    const callback = host?.registerCallback((chord) => arrivals.push({ chord, time: Date.now() }));
    return host?.invoke("plugin:event|listen", { event: "key-pressed", callback });
  });

  // One typist that takes its commands line by line, so that no process start is measured.
  const typist = desktop.launch("xdotool", ["-"], {}, ["pipe", "ignore", "ignore"]);
  await pause(1000);
  const presses: { chord: string; time: number }[] = [];
  for (const start = Date.now(); presses.length < KEY_COUNT; ) {
    // A typist who has fallen behind still lifts the finger between two presses of one key.
    await pause(Math.max(HOLD_MS, start + presses.length * KEY_PERIOD_MS - Date.now()));
    const letter = "bookkeeper".charAt(presses.length % 10);
    presses.push({ chord: letter.toUpperCase(), time: Date.now() });
    typist.stdin?.write(`keydown --delay 0 ${letter}\n`);
    await pause(HOLD_MS);
    typist.stdin?.write(`keyup --delay 0 ${letter}\n`);
  }
  await pause(500);

  const arrived = await program.main.evaluate(() => arrivals);
  const delays = arrived.map(({ chord, time }) => {
    const press = presses.findLast((each) => each.chord === chord && each.time <= time);
    return time - (press?.time ?? 0);
  });
  recordFigure("Key to the page, 95th percentile", percentile(delays, 0.95), "ms", 30);
  recordFigure(
    `Keys lost or doubled, of ${KEY_COUNT}`,
    Math.abs(arrived.length - KEY_COUNT),
    "",
    0,
  );
  expect(arrived.map(({ chord }) => chord)).toEqual(presses.map(({ chord }) => chord));
});

test("the armed listener takes under 1 % of a core while no key is pressed", async ({
  program,
}) => {
  await pause(2000);
  recordFigure("Key listener, armed and idle", await idleLoadOf([program.pid]), "% of a core", 1);
});
