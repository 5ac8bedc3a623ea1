import { copyFile, mkdir, readFile, stat } from "node:fs/promises";
import { join } from "node:path";
import type { Desktop } from "../support/program/desktop.ts";
import { test as base, expect } from "../support/program/fixtures.ts";
import { TEST_BUILD } from "../support/program/program.ts";
import { UpdateFeed } from "../support/program/updateFeed.ts";

const NEW_VERSION = '#!/bin/sh\nprintf "%s\\n" started "$@" >"$HOME/new-version"\n';

const installedFile = (desktop: Desktop) => join(desktop.home, "Tovali");

/** The program runs from a copy, since an update replaces its file. */
const test = base.extend<{ feed: UpdateFeed }>({
  feed: async ({ program, desktop }, use) => {
    const feed = await UpdateFeed.open(desktop.home);
    await copyFile(TEST_BUILD, installedFile(desktop));
    await program.start({ file: installedFile(desktop), args: ["two words"], env: feed.env });
    feed.offer("2.1.0", NEW_VERSION);
    await use(feed);
  },
});

const updateLog = (desktop: Desktop) =>
  desktop.linesOf("diagnostics/TovaliUpdateDiag/tovali-update.log");

async function loggedEvents(desktop: Desktop): Promise<string> {
  const lines = await updateLog(desktop);
  return lines
    .map((line) => /^\[tovali-update] unix_ms=\d+ pid=\d+ event=(\w+)/.exec(line)?.[1])
    .join(" ");
}

test("a signed newer version is handed over after an ordered shutdown", async ({
  program,
  desktop,
  feed: _,
}) => {
  await program.main.invoke("plugin:key-listener|start_key_listener");
  program.main.send("download_and_install_update");

  expect(await program.exited).toBe(0);
  await expect.poll(() => desktop.linesOf("new-version")).toEqual(["started", "two words"]);
  expect(await loggedEvents(desktop)).toBe(
    "update_install_start update_download_start update_download_finished update_shutdown_start " +
      "cleanup_start webview2_pids_snapshot key_listener_stop speech_cancel " +
      "panel_destroy_requested panel_destroy_completed main_destroy_requested " +
      "main_destroy_completed webview2_release_wait_start webview2_release_satisfied " +
      "webview2_release_complete ready_for_nsis nsis_launch old_process_exit",
  );
  expect(await updateLog(desktop)).toContainEqual(expect.stringMatching(/ count=[1-9] pids=\d/));
});

test("the updater replaces the program only with a package that it can trust", async ({
  program,
  desktop,
  feed,
}) => {
  const install = () => program.main.invoke("plugin:updater|download_and_install");
  expect(await program.main.invoke("plugin:updater|check")).toMatchObject({
    version: "2.1.0",
    body: "New lessons.",
    rawJson: { platforms: { "windows-x86_64": { url: expect.stringContaining("/package") } } },
  });

  feed.files.set("/package", NEW_VERSION.replace("started", "startee"));
  await expect(install()).rejects.toThrow("the package does not match its signature");
  feed.offer("2.1.0", NEW_VERSION, await UpdateFeed.open(desktop.home));
  await expect(install()).rejects.toThrow("the package was signed with another key");
  feed.offer("2.0.1", NEW_VERSION);
  expect(await program.main.invoke("plugin:updater|check")).toBeNull();
  expect((await stat(installedFile(desktop))).size).toBe((await stat(TEST_BUILD)).size);

  feed.offer("2.1.0", NEW_VERSION);
  await install();
  expect(await readFile(installedFile(desktop), "utf8")).toBe(NEW_VERSION);
  program.main.send("plugin:process|restart");
  await expect.poll(() => desktop.linesOf("new-version")).toEqual(["started", "two words"]);
});

test("when the data folder stays locked, nothing is installed and the application comes back", async ({
  program,
  desktop,
  feed: _,
}) => {
  const webViewData = join(program.dataFolder, "EBWebView");
  await mkdir(webViewData, { recursive: true });
  const hold = ["sh", "-c", 'echo held >"$HOME/lock"; sleep 600'];
  desktop.launch("flock", [program.dataFolder, "flock", webViewData, ...hold]);
  await expect.poll(() => desktop.linesOf("lock")).toEqual(["held"]);

  await program.expectFreshPages(async () => {
    program.main.send("download_and_install_update");
    await expect.poll(() => loggedEvents(desktop)).toMatch(/timeout update_failed_restarting$/);
  });

  expect((await updateLog(desktop)).at(-1)).toMatch(
    /error=WebView2 user-data release timed out after 15\d{3}ms \(udf_free=false, remaining_pids=\)$/,
  );
  expect(await desktop.linesOf("new-version")).toEqual([]);
});
