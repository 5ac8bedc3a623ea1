import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test as base, expect } from "@playwright/test";
import { AppDriver } from "./appDriver.ts";
import { LocalServer, type ServerOptions } from "./localServer.ts";
import { servePage } from "./pageServer.ts";
import { StandInShell } from "./standInShell.ts";

interface TestFixtures {
  /** Set with `test.use`. */
  serverOptions: ServerOptions;
  server: LocalServer;
  shell: StandInShell;
  app: AppDriver;
}

/** Each test gets the built page in Chromium, with a server and a shell of its own. */
export const test = base.extend<TestFixtures, { pageOrigin: string }>({
  pageOrigin: [
    async ({ browser: _ }, use) => {
      const { origin, close } = await servePage();
      await use(origin);
      close();
    },
    { scope: "worker" },
  ],
  baseURL: ({ pageOrigin }, use) => use(pageOrigin),

  serverOptions: [{}, { option: true }],
  server: async ({ serverOptions }, use) => {
    const server = await LocalServer.launch(serverOptions);
    await use(server);
    await server.dispose();
  },

  shell: async ({ page, server }, use) => {
    const folder = await mkdtemp(join(tmpdir(), "tovali-shell-"));
    const shell = new StandInShell(page, folder);
    await shell.install(server.address);
    await use(shell);
    // The page would go on writing files while its folder is removed.
    await page.close();
    await rm(folder, { recursive: true, force: true });
  },

  app: async ({ page, server, shell }, use) => {
    const uncaught: string[] = [];
    page.on("pageerror", (error) => uncaught.push(error.stack ?? error.message));
    const app = new AppDriver(page, server, shell);
    await app.install();
    await use(app);
    expect(uncaught, "uncaught errors in the page").toEqual([]);
  },
});

export { expect };
