import { once } from "node:events";
import { mkdir, writeFile } from "node:fs/promises";
import { join, resolve } from "node:path";
import { expect } from "@playwright/test";
import { includesOrMatches } from "../announcements.ts";
import type { Account, LocalServer } from "../localServer.ts";
import { type AgentServer, serveAgents } from "./agentServer.ts";
import type { Desktop, DesktopWindow, OtherProgram } from "./desktop.ts";
import { RemotePage } from "./remotePage.ts";

export const TEST_BUILD =
  process.env.TOVALI_PROGRAM ?? resolve(import.meta.dirname, "../../../build/linux/Tovali-test");

const MAX_TAB_STOPS = 120;
/** The shell takes the foreground back on this many of the main window's first events. */
const FOREGROUND_EVENTS = 6;

export interface StartOptions {
  args?: string[];
  env?: Record<string, string>;
  /** A copy of the test build to run in its place. */
  file?: string;
  /** Runs in both pages before their own scripts. */
  script?: () => void;
}

/** The real Linux program on a desktop of its own, as a learner meets it. */
export class Program {
  readonly main = new RemotePage();
  readonly panel = new RemotePage();
  /** The application's local data folder. */
  readonly dataFolder: string;
  /** Standard output and standard error of every run. */
  output = "";
  pid = 0;
  /** The exit status of the latest run, or the signal that ended it. */
  exited: Promise<number | string> = Promise.resolve(0);

  private readonly desktop: Desktop;
  private readonly server: LocalServer;
  private agents: AgentServer | undefined;

  constructor(desktop: Desktop, server: LocalServer) {
    this.desktop = desktop;
    this.server = server;
    this.dataFolder = join(desktop.home, ".local/share/com.quarnelight.tovali2");
  }

  /** Returns once both pages have loaded and the main window has the focus. Stored data stays. */
  async start({ args = [], env, file = TEST_BUILD, script }: StartOptions = {}): Promise<void> {
    this.agents ??= await serveAgents({ main: this.main, panel: this.panel });
    const settings = {
      TOVALI_SERVER_ADDRESS: this.server.address,
      TOVALI_TEST_SCRIPT: this.agents.pageScript + (script ? `(${script})();` : ""),
      TOVALI_UPDATE_ENDPOINT: `${this.server.address}/no-update-feed`,
      ...env,
    };
    await this.expectFreshPages(async () => {
      const child = this.desktop.launch(file, args, settings, ["ignore", "pipe", "pipe"]);
      for (const stream of [child.stdout, child.stderr]) {
        stream?.on("data", (chunk) => {
          this.output += chunk;
        });
      }
      await once(child, "spawn");
      this.pid = child.pid ?? 0;
      this.exited = once(child, "exit").then(([status, signal]) => {
        for (const page of [this.main, this.panel]) page.abandon("The program has ended");
        return status ?? signal;
      });
    });
  }

  /** Starts with an account's token stored, so that no sign-in screen shows. */
  async startAs(account: Account, options?: StartOptions): Promise<void> {
    const folder = join(this.dataFolder, "store");
    await mkdir(folder, { recursive: true });
    const values = { auth_token: await this.server.tokenFor(account) };
    await writeFile(join(folder, "auth.json"), JSON.stringify(values));
    await this.start(options);
  }

  /** Does something that makes the program start, and waits as `start` does. */
  async expectFreshPages(action: () => unknown): Promise<void> {
    const pages = [this.main, this.panel].map((page) => ({ page, loads: page.loads }));
    await action();
    for (const { page, loads } of pages) {
      await expect.poll(() => page.loads, { intervals: [50] }).toBeGreaterThan(loads);
      await expect.poll(() => page.evaluate(() => document.readyState)).toBe("complete");
    }
    await expect.poll(() => this.main.evaluate(() => document.hasFocus())).toBe(true);
  }

  /** Closes the program as the page does once the learner has confirmed. */
  async quit(): Promise<void> {
    this.main.send("close_window");
    expect(await this.exited).toBe(0);
  }

  mainWindow(): Promise<DesktopWindow> {
    return this.desktop.waitForWindow(
      ({ pid, title }) => pid === this.pid && title !== "Panel Widget",
    );
  }

  async isPanelShown(): Promise<boolean> {
    return (await this.desktop.windows()).some(({ title }) => title === "Panel Widget");
  }

  /** The learner comes back from another program. */
  async focus(): Promise<void> {
    await this.desktop.activate(await this.mainWindow());
    await expect.poll(() => this.main.evaluate(() => document.hasFocus())).toBe(true);
  }

  /**
   * Call before opening a window that the program did not ask for, or it takes the focus back.
   * There is no need once it has opened a file or an address or has begun to listen for keys.
   */
  async useUpForegroundEvents(): Promise<void> {
    const window = `${(await this.mainWindow()).id}`;
    const remaining = () => this.foregroundEventsLeft();
    const maximize = (how: string) =>
      this.desktop.run("wmctrl", "-ir", window, "-b", `${how},maximized_vert,maximized_horz`);
    for (let left = await remaining(); left > 0; left = await remaining()) {
      await maximize("toggle");
      await expect.poll(remaining, { intervals: [20] }).toBeLessThan(left);
    }
    await maximize("add");
  }

  async foregroundEventsLeft(): Promise<number> {
    const run = (await this.foregroundLog()).filter((line) => line.includes(`_pid=${this.pid} `));
    return FOREGROUND_EVENTS - run.filter((line) => line.includes("reason=window-event")).length;
  }

  /** The learner switches to a second program, which stays in front. */
  async openOtherProgram(title?: string): Promise<OtherProgram> {
    await this.useUpForegroundEvents();
    return this.desktop.openOtherProgram(title);
  }

  foregroundLog(): Promise<string[]> {
    return this.desktop.linesOf("diagnostics/TovaliFgDiag/tovali-fg.log");
  }

  press(...chords: string[]): Promise<void> {
    return this.desktop.press(...chords);
  }

  /** Waits until the main window shows this text. */
  async shows(words: string | RegExp): Promise<void> {
    const text = expect.poll(() => this.main.text(), { intervals: [100] });
    await text.toMatch(words);
  }

  hears(words: string | RegExp): Promise<void> {
    return this.main.hears(words);
  }

  /** Presses Tab in the main window until a control of this name has the focus. */
  async tabTo(name: string | RegExp): Promise<void> {
    const passed: string[] = [];
    while (passed.length < MAX_TAB_STOPS) {
      const focused = await this.main.focusedName();
      if (includesOrMatches(focused, name)) return;
      passed.push(focused);
      await this.pressTab();
    }
    throw new Error(`Tab never reaches ${name}; it passed ${[...new Set(passed)].join(" | ")}`);
  }

  async activate(name: string | RegExp, key = "Enter"): Promise<void> {
    await this.tabTo(name);
    await this.press(key);
  }

  /** Replaces a field's text. */
  async typeInto(name: string | RegExp, text: string): Promise<void> {
    await this.tabTo(name);
    await this.press("Control+a", "Delete");
    await this.desktop.type(text);
  }

  dispose(): void {
    this.agents?.close();
  }

  /** Returns once the page has seen the key, so that the focus can be read. */
  private async pressTab(): Promise<void> {
    await this.main.evaluate(() => {
      const released = new Promise((resolve) => {
        // The last key of a text typed just before may still be on its way.
        addEventListener("keyup", ({ code }) => code === "Tab" && resolve(true), { capture: true });
      });
      Reflect.set(window, "tabReleased", released);
    });
    await this.press("Tab");
    await this.main.evaluate(() => Reflect.get(window, "tabReleased"));
  }
}
