import { setTimeout as pause } from "node:timers/promises";
import { expect, test } from "../e2e/support/program/fixtures.ts";
import { percentile, recordFigure } from "./support/figures.ts";

const STEP_COUNT = 200;
const HOLD_MS = 60;

declare global {
  var stepsShownAt: Record<string, number>;
}

test("the panel shows the next step within 50 ms of a key, 95 times in 100", async ({
  program,
  desktop,
}) => {
  const emit = (event: string, payload: unknown) =>
    program.main.invoke("plugin:event|emit", { event, payload });
  const steps = Array.from({ length: STEP_COUNT + 1 }, (_, index) => ({
    type: "press_key",
    key: "A",
    instruction: `Step ${index}`,
  }));

  await program.start();
  await program.openOtherProgram();
  await program.main.invoke("plugin:key-listener|set_system_action_capture_armed", { armed: true });
  await program.main.invoke("plugin:window|show", { label: "panel" });
  await expect.poll(() => program.output).toContain("listener START");
  await expect.poll(() => program.panel.text()).toContain("Waiting...");
  await program.panel.evaluate(() => {
    globalThis.stepsShownAt = {};
    new MutationObserver(() => {
      const step = /Step \d+/.exec(document.body.textContent ?? "")?.[0];
      if (step) stepsShownAt[step] ??= Date.now();
    }).observe(document.body, { childList: true, characterData: true, subtree: true });
  });
  await emit("system-action-capture-armed", true);
  await emit("steps", { exerciseId: "bench", steps });
  await emit("mode", "guided");

  // One typist that takes its commands line by line, so that no process start is measured.
  const typist = desktop.launch("xdotool", ["-"], {}, ["pipe", "ignore", "ignore"]);
  await pause(1000);
  const pressedAt: number[] = [];
  while (pressedAt.length < STEP_COUNT) {
    pressedAt.push(Date.now());
    for (const action of ["keydown", "keyup"]) {
      typist.stdin?.write(`${action} --delay 0 a\n`);
      await pause(HOLD_MS);
    }
  }

  const shownAt = await program.panel.evaluate(() => stepsShownAt);
  const delays = pressedAt.map((time, index) => (shownAt[`Step ${index + 1}`] ?? Infinity) - time);
  recordFigure("Key to the panel's next step, 95th percentile", percentile(delays, 0.95), "ms", 50);
});
