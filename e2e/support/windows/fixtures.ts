import { test as base, expect } from "@playwright/test";
import { Desktop } from "../program/desktop.ts";
import { StandInRuntime } from "./standInRuntime.ts";
import { Wine } from "./wine.ts";

export const test = base.extend<{ desktop: Desktop; wine: Wine; runtime: StandInRuntime }>({
  // biome-ignore lint/correctness/noEmptyPattern: Playwright reads a fixture's needs from this pattern.
  desktop: async ({}, use) => {
    const desktop = await Desktop.open();
    await use(desktop);
    await desktop.close();
  },

  wine: async ({ desktop }, use) => {
    const wine = new Wine(desktop);
    await wine.reset();
    await use(wine);
    await wine.stop();
  },

  runtime: async ({ desktop }, use) => {
    const runtime = new StandInRuntime();
    desktop.env.STAND_IN_PORT = `${await runtime.listen()}`;
    await use(runtime);
    runtime.close();
  },
});

export { expect };
