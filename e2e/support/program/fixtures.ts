import { writeFile } from "node:fs/promises";
import { test as base, expect } from "../fixtures.ts";
import { Desktop } from "./desktop.ts";
import { Program } from "./program.ts";

/** Each test gets the real program, not yet started, with a desktop and a server of its own. */
export const test = base.extend<{ desktop: Desktop; program: Program }>({
  // No browser takes part here, so the page is not served either.
  baseURL: "",

  desktop: async ({ server: _outlivesTheDesktop }, use) => {
    const desktop = await Desktop.open();
    await use(desktop);
    await desktop.close();
  },

  program: async ({ desktop, server }, use, testInfo) => {
    const program = new Program(desktop, server);
    await use(program);
    if (testInfo.status !== testInfo.expectedStatus) {
      const lines = [program.output, ...program.main.logged, ...program.panel.logged];
      await writeFile(testInfo.outputPath("output.txt"), lines.join("\n"));
      await desktop.screenshot(testInfo.outputPath("desktop.png"));
    }
    program.dispose();
    const uncaught = [...program.main.uncaught, ...program.panel.uncaught];
    expect(uncaught, "uncaught errors in the pages").toEqual([]);
  },
});

export { expect };
