import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { expect, test } from "../support/windows/fixtures.ts";
import { ORIGIN } from "../support/windows/standInRuntime.ts";
import { BUILD } from "../support/windows/wine.ts";

const PROGRAM = join(BUILD, "Tovali.exe");

test("the program has no console window and prints the key labels", async ({ wine }) => {
  const file = await readFile(PROGRAM);
  const subsystem = file.readUInt16LE(file.readUInt32LE(0x3c) + 0x5c);
  expect(subsystem, "the header's subsystem is Windows GUI").toBe(2);
  const labels = JSON.parse(await wine.run(PROGRAM, "--gen-key-labels"));
  expect(Object.keys(labels)).toHaveLength(87);
  expect(labels).toMatchObject({ CapsLock: "Caps Lock", Key7: "7", ROption: "Option" });
});

for (const [missing, reason] of [
  ["loader", "WebView2Loader.dll could not be loaded"],
  ["runtime", "the WebView2 runtime could not be started"],
]) {
  test(`a missing ${missing} gives a message and status 101`, async ({ wine, desktop }) => {
    const program = missing === "loader" ? PROGRAM : await wine.programWithStandIn();
    // Wine traces the text of every message box that it opens.
    const ended = wine.startAndRead(program, [], { WINEDEBUG: "-all,trace+msgbox" });
    await desktop.activate(await desktop.waitForWindow(({ title }) => title === "Tovali 2.0"));
    await desktop.press("Enter");
    const { status, errors } = await ended;

    expect(status).toBe(101);
    expect(errors).toContain(
      "Tovali 2.0 needs the Microsoft Edge WebView2 Runtime. Install it from " +
        "https://developer.microsoft.com/microsoft-edge/webview2 and start Tovali 2.0 again.",
    );
    expect(errors).toContain(`error while building shell application: ${reason}`);
  });
}

test("both windows are created as configured, on one data folder", async ({ wine, runtime }) => {
  // On Wine's own desktop, because an X window manager would focus every new window.
  void wine.start("explorer", ["/desktop=test,1024x700", await wine.programWithStandIn()]);
  const { main, panel, started } = await runtime.nextRun();
  const both = {
    url: `${ORIGIN}/index.html`,
    servedAddresses: `${ORIGIN}/*`,
    viewVisible: true,
    devTools: false,
    zoomKeys: false,
    hasIcon: true,
  };

  expect(started?.dataFolder).toMatch(/\\AppData\\Local\\com\.quarnelight\.tovali2$/);
  expect(started?.switches).toContain("--autoplay-policy=no-user-gesture-required");
  const window = await main.order("describe");
  expect(window).toMatchObject({
    ...both,
    title: "Tovali 2.0",
    visible: true,
    maximized: true,
    framed: true,
    gotFocus: true,
    viewSize: window?.clientSize,
  });
  expect(await panel.order("describe")).toMatchObject({
    ...both,
    title: "Panel Widget",
    visible: false,
    framed: false,
    topmost: true,
    backgroundAlpha: 0,
    viewSize: [400, 200],
  });

  await main.invoke("plugin:window|show", { label: "panel" });
  const shown = await panel.order("describe");
  expect(shown).toMatchObject({ visible: true, active: false });
  expect(shown).not.toHaveProperty("gotFocus");

  const log = await readFile(join(wine.localAppData, "TovaliFgDiag/tovali-fg.log"), "utf8");
  expect(log.match(/(?<= event=)\w+/g)?.join(" ")).toMatch(
    /^process_start process_start_foreground setup panel_window main_window_visible .*foreground_activation .*first_main_resized/,
  );
  expect(log).toContain("tovali_exe=Tovali.exe");
});

test("the web view serves and trusts our own origin only", async ({ wine, runtime }) => {
  void wine.start(await wine.programWithStandIn());
  const { main } = await runtime.nextRun();

  expect(await main.order("resource", { url: `${ORIGIN}/?a#b` })).toEqual({
    status: 200,
    headers: "Content-Type: text/html",
    body: await readFile(join(BUILD, "page/index.html"), "utf8"),
  });

  const before = main.received.length;
  const text = '7 {"command":"plugin:os|platform","args":{}}';
  await main.order("message", { url: "https://example.org/", text });
  expect(await main.invoke("plugin:path|join", { paths: ["C:\\a", "பாடம்/b"] })).toBe(
    "C:\\a\\பாடம்\\b",
  );
  expect(main.received).toHaveLength(before + 1);

  const microphone = (url: string) => main.order("permission", { url, kind: 1 });
  expect(await microphone(`${ORIGIN}/`)).toEqual({ allowed: true });
  expect(await microphone("https://example.org/")).toEqual({ allowed: false });
  expect(await main.order("navigation", { url: `${ORIGIN}/` })).toEqual({ cancel: false });
  expect(await main.order("navigation", { url: "file:///C:/a.txt" })).toEqual({ cancel: true });
  expect(await main.order("newWindow", { url: "about:blank" })).toEqual({ handled: true });
  expect(await main.order("download", { path: "C:\\elsewhere\\report.pdf" })).toEqual({
    path: expect.stringMatching(/\\Downloads\\report\.pdf$/),
    cancel: false,
    handled: true,
  });
});

test("Escape and the shortcuts are reported, and a close is held back", async ({
  wine,
  runtime,
  desktop,
}) => {
  const status = wine.start(await wine.programWithStandIn());
  const { main, panel } = await runtime.nextRun();
  const escapes = await main.record("video-modal-escape");
  const advances = await panel.record("panel-advance-instruction-step");
  const closes = await main.record("app-close-requested");

  await main.invoke("set_video_modal_escape_watch", { enabled: true });
  for (const wasKeyDown of [0, 1]) await main.order("key", { kind: 0, key: 27, wasKeyDown });
  await desktop.activate(await desktop.waitForWindow(({ title }) => title === "Tovali 2.0"));
  await desktop.press("Alt+Shift+U");
  await expect.poll(() => advances).toEqual([null]);
  expect(escapes).toEqual([null]);

  await main.order("close");
  await expect.poll(() => closes).toEqual([null]);
  expect(await main.order("describe")).toMatchObject({ visible: true });

  void main.invoke("close_window");
  expect(await status).toBe(0);
});
