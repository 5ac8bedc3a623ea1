import { execFileSync } from "node:child_process";
import { expect, test } from "../support/program/fixtures.ts";
import { TEST_BUILD } from "../support/program/program.ts";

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
