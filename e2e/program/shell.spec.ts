import { execFileSync } from "node:child_process";
import { once } from "node:events";
import { chown, mkdir, readdir, stat, symlink } from "node:fs/promises";
import { join } from "node:path";
import type { Desktop } from "../support/program/desktop.ts";
import { expect, test } from "../support/program/fixtures.ts";
import { TEST_BUILD } from "../support/program/program.ts";

const NOBODY = 65534;

/**
 * Runs the program as on a system without LOCALAPPDATA, with a temporary folder of its own, until
 * its window is there; gives what it wrote on standard error.
 */
async function runWithoutLocalAppData(desktop: Desktop, temporary: string): Promise<string> {
  let errors = "";
  const env = { TOVALI_TEST_SCRIPT: "stop()", LOCALAPPDATA: undefined, TMPDIR: temporary };
  const child = desktop.launch(TEST_BUILD, [], env, ["ignore", "ignore", "pipe"]);
  child.stderr?.on("data", (chunk) => {
    errors += chunk;
  });
  await desktop.waitForWindow(({ pid }) => pid === child.pid);
  const ended = once(child, "exit");
  child.kill("SIGKILL");
  await ended;
  return errors;
}

/** As in chmod, such as "700". */
const modeOf = async (path: string) => ((await stat(path)).mode & 0o777).toString(8);

test("a cold start gives a maximized main window, a hidden panel and the foreground log", async ({
  program,
  desktop,
}) => {
  // The page renames its window as soon as it has drawn a screen, so it is kept from loading.
  const quiet = desktop.launch(TEST_BUILD, [], { TOVALI_TEST_SCRIPT: "stop()" });
  const window = await desktop.waitForWindow(({ pid }) => pid === quiet.pid);

  expect(await desktop.windows()).toEqual([{ ...window, title: "Tovali 2.0" }]);
  expect(await desktop.run("xprop", "-id", `${window.id}`, "_NET_WM_STATE")).toContain("MAXIMIZED");
  await expect.poll(() => desktop.activeWindowId()).toBe(window.id);

  const events = async () =>
    (await program.foregroundLog()).map((line) => /event=(\w+)/.exec(line)?.[1]).join(" ");
  await expect.poll(events).toContain("first_main_focused");
  expect(await events()).toMatch(
    /^process_start process_start_foreground setup panel_window main_window_visible (already_foreground|set_foreground_window) foreground_activation /,
  );
  const [start, , , panel] = await program.foregroundLog();
  expect(start).toMatch(`tovali_exe=Tovali-test parent_pid=${process.pid} parent_exe=`);
  expect(panel).toMatch(/panel_hwnd=0x[1-9A-F]\w* panel_visible=false/);

  await desktop.run("wmctrl", "-ir", `${window.id}`, "-b", "remove,maximized_vert,maximized_horz");
  await expect
    .poll(() => desktop.run("xdotool", "getwindowgeometry", `${window.id}`))
    .toContain("800x600");
});

test("the key labels are printed without opening a window", async ({ desktop }) => {
  const env = { XDG_SESSION_TYPE: "tty", LOCALAPPDATA: desktop.home };
  const printed = execFileSync(TEST_BUILD, ["other", "--gen-key-labels"], { env }).toString();

  expect(Object.keys(JSON.parse(printed))).toHaveLength(87);
  expect(printed).toContain('\n  "BackSlash": "\\\\",\n');
  expect(await desktop.linesOf("TovaliFgDiag/tovali-fg.log")).toEqual([]);
});

test("without LOCALAPPDATA the foreground log goes to an owner-only folder", async ({
  desktop,
}) => {
  const temporary = join(desktop.home, "tmp");
  await mkdir(temporary);

  expect(await runWithoutLocalAppData(desktop, temporary)).not.toContain("diagnostic log");

  const folder = join(temporary, "TovaliFgDiag");
  expect(await desktop.linesOf("tmp/TovaliFgDiag/tovali-fg.log")).toContainEqual(
    expect.stringContaining(" event=process_start "),
  );
  expect(await modeOf(folder)).toBe("700");
  expect(await modeOf(join(folder, "tovali-fg.log"))).toBe("600");
});

for (const plant of ["a link", "another user's folder"] as const) {
  test(`the foreground log is never written through ${plant} in the temporary folder`, async ({
    desktop,
  }) => {
    const isRoot = process.getuid?.() === 0;
    test.skip(
      plant !== "a link" && !isRoot,
      "Only root can give a folder to another user; run as root to check that one is refused",
    );
    const temporary = join(desktop.home, "tmp");
    const theirs = join(desktop.home, "theirs");
    await mkdir(temporary);
    await mkdir(theirs);
    const folder = join(temporary, "TovaliFgDiag");
    if (plant === "a link") {
      await symlink(theirs, folder);
    } else {
      await mkdir(folder, { mode: 0o777 });
      await chown(folder, NOBODY, NOBODY);
    }

    const errors = await runWithoutLocalAppData(desktop, temporary);

    const refusal = `Not writing the diagnostic log ${folder}/tovali-fg.log: ${folder} ${
      plant === "a link" ? "is a link" : "belongs to another user"
    }`;
    expect(errors.split("\n").filter((line) => line.includes("diagnostic log"))).toEqual([refusal]);
    // The program could write in both folders, so an empty one means that it was refused.
    expect(await readdir(plant === "a link" ? theirs : folder)).toEqual([]);
  });
}

test("closing is held back until the page allows it", async ({ program }) => {
  await program.start();
  const requests = await program.panel.record("app-close-requested");

  await program.press("Alt+F4");
  await expect.poll(() => requests).toEqual([null]);
  expect(await program.main.invoke("plugin:window|get_all_windows")).toEqual(["main", "panel"]);

  await program.quit();
});

test("the panel and its shortcuts work while another program is in front", async ({
  program,
  desktop,
}) => {
  await program.start();
  const advanced = await program.panel.record("panel-advance-instruction-step");
  const hidden = await program.main.record("panel-hidden-by-shortcut");
  const other = await program.openOtherProgram();

  const label = "panel";
  await program.main.invoke("plugin:window|show", { label });
  await program.main.invoke("plugin:window|set_position", { label, x: 880, y: 20 });
  const panel = await desktop.waitForWindow(({ title }) => title === "Panel Widget");
  await expect
    .poll(() => desktop.run("xdotool", "getwindowgeometry", `${panel.id}`))
    .toMatch(/880,20 .*\s+Geometry: 400x200/);
  expect(await desktop.run("xprop", "-id", `${panel.id}`, "_NET_WM_STATE")).toContain("ABOVE");
  expect(await desktop.activeWindowId()).toBe(other.window.id);

  await desktop.press("Alt+Shift+K", "Alt+Shift+K", "Caps_Lock", "Alt+Shift+U", "Caps_Lock", "x");
  await expect.poll(() => advanced).toEqual([null]);
  await expect.poll(() => hidden).toEqual([null]);
  await expect.poll(() => program.isPanelShown()).toBe(false);
  await expect.poll(other.typed).toBe("x");
});

test("Escape is reported once, and only while the watch is on", async ({ program }) => {
  await program.start();
  const reports = await program.main.record("video-modal-escape");
  const marks = await program.main.record("panel-advance-instruction-step");

  await program.press("Escape", "Alt+Shift+U");
  await expect.poll(() => marks).toHaveLength(1);
  await program.main.invoke("set_video_modal_escape_watch", { enabled: true });
  await program.press("Escape", "Alt+Shift+U");
  await expect.poll(() => marks).toHaveLength(2);

  expect(reports).toEqual([null]);
});
