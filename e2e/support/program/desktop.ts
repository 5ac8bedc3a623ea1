import { type ChildProcess, execFile, type StdioOptions, spawn } from "node:child_process";
import { once } from "node:events";
import { mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { promisify } from "node:util";
import { expect } from "@playwright/test";
import { chordCommands, typingCommand } from "./keyboard.ts";

const WITH_DESKTOP = resolve(import.meta.dirname, "../../../tools/with-desktop");

export interface DesktopWindow {
  id: number;
  pid: number;
  title: string;
}

/** A terminal in which a learner could practise. */
export interface OtherProgram {
  window: DesktopWindow;
  /** Everything that has been typed into it. */
  typed(): Promise<string>;
}

/** One test's own desktop: an X display with a window manager, and a fresh home folder. */
export class Desktop {
  readonly home: string;
  readonly env: Record<string, string>;
  private readonly session: ChildProcess;
  private readonly started: ChildProcess[] = [];

  private constructor(home: string) {
    this.home = home;
    this.env = {
      HOME: home,
      PATH: `${home}/bin:${process.env.PATH}`,
      LANG: "C.UTF-8",
      XDG_RUNTIME_DIR: `${home}/run`,
      LOCALAPPDATA: `${home}/diagnostics`,
      NO_AT_BRIDGE: "1",
      // There is no graphics card, and emulating one costs seconds of every start.
      WEBKIT_DISABLE_COMPOSITING_MODE: "1",
      // Otherwise each fresh home folder has every media plug-in scanned again.
      GST_REGISTRY: resolve(import.meta.dirname, "../../../build/gstreamer-registry.bin"),
    };
    // The session lasts until its standard input closes, so it also ends if this process dies.
    const script = 'echo "$DISPLAY $DBUS_SESSION_BUS_ADDRESS"; exec cat';
    this.session = spawn(WITH_DESKTOP, ["sh", "-c", script], {
      env: this.env,
      stdio: ["pipe", "pipe", "ignore"],
    });
  }

  static async open(): Promise<Desktop> {
    const home = await mkdtemp(join(tmpdir(), "tovali-home-"));
    for (const folder of ["bin", "run", "Desktop", "Documents", "Downloads"]) {
      await mkdir(join(home, folder), { mode: 0o700 });
    }
    const desktop = new Desktop(home);
    await desktop.joinSession();
    await desktop.installProgram("xdg-open", 'echo "$1" >>"$HOME/opened"');
    return desktop;
  }

  /** Puts a shell script ahead of the real program of that name. */
  async installProgram(name: string, script: string): Promise<void> {
    await writeFile(join(this.home, "bin", name), `#!/bin/sh\n${script}\n`, { mode: 0o755 });
  }

  /** The lines of a file below the home folder; none when it is missing. */
  async linesOf(path: string): Promise<string[]> {
    const content = await readFile(join(this.home, path), "utf8").catch(() => "");
    return content.split("\n").slice(0, -1);
  }

  /** The addresses and files that were handed to a default program. */
  opened(): Promise<string[]> {
    return this.linesOf("opened");
  }

  /** Runs a tool on this desktop and gives its output. */
  async run(program: string, ...args: string[]): Promise<string> {
    return (await promisify(execFile)(program, args, { env: this.env })).stdout.trim();
  }

  /** Starts a program that is ended, with all that it started, when the desktop closes. */
  launch(program: string, args: string[], env = {}, stdio: StdioOptions = "ignore"): ChildProcess {
    const child = spawn(program, args, {
      cwd: this.home,
      env: { ...this.env, ...env },
      detached: true,
      stdio,
    });
    this.started.push(child);
    return child;
  }

  /** Real key events for whichever window has the focus, such as "Alt+Shift+K" or "Enter". */
  async press(...chords: string[]): Promise<void> {
    await this.run("xdotool", ...chords.flatMap(chordCommands));
  }

  async type(text: string): Promise<void> {
    await this.run("xdotool", ...typingCommand(text));
  }

  /** The windows that are shown, oldest first. */
  async windows(): Promise<DesktopWindow[]> {
    // The tool fails when there is no window, and when one goes while it is listing them.
    const listing = await this.run("wmctrl", "-lp").catch(() => "");
    return [...listing.matchAll(/^(\S+)\s+\S+\s+(\d+)\s+\S+ (.*)$/gm)].map(
      ([, id, pid, title = ""]) => ({ id: Number(id), pid: Number(pid), title: title.trim() }),
    );
  }

  async waitForWindow(matches: (window: DesktopWindow) => boolean): Promise<DesktopWindow> {
    let found: DesktopWindow[] = [];
    await expect(async () => {
      found = (await this.windows()).filter(matches);
      expect(found).not.toEqual([]);
    }).toPass({ intervals: [50], timeout: 60_000 });
    return found[0] as DesktopWindow;
  }

  async activeWindowId(): Promise<number> {
    return Number(await this.run("xdotool", "getactivewindow").catch(() => 0));
  }

  async activate({ id }: DesktopWindow): Promise<void> {
    await this.run("xdotool", "windowactivate", `${id}`);
    await expect.poll(() => this.activeWindowId(), { intervals: [20] }).toBe(id);
  }

  /** Opens a terminal with this title and brings it to the front. */
  async openOtherProgram(title = "Other program"): Promise<OtherProgram> {
    const file = join(this.home, `typed-${this.started.length}`);
    const collect = ["sh", "-c", 'stty raw; exec cat >"$0"', file];
    const { pid } = this.launch("xterm", ["-T", title, "-e", ...collect]);
    const window = await this.waitForWindow((each) => each.pid === pid);
    await this.activate(window);
    return { window, typed: () => readFile(file, "utf8").catch(() => "") };
  }

  async screenshot(path: string): Promise<void> {
    await this.run("import", "-window", "root", path);
  }

  async close(): Promise<void> {
    for (const { pid } of this.started) {
      try {
        if (pid) process.kill(-pid, "SIGKILL");
      } catch {
        // The whole group has ended already.
      }
    }
    const ended = once(this.session, "exit");
    this.session.stdin?.end();
    await ended;
    await rm(this.home, { recursive: true, force: true, maxRetries: 5 });
  }

  private async joinSession(): Promise<void> {
    if (!this.session.stdout) return;
    for await (const line of createInterface(this.session.stdout)) {
      const [display, bus] = line.split(" ");
      Object.assign(this.env, { DISPLAY: display, DBUS_SESSION_BUS_ADDRESS: bus });
      return;
    }
    throw new Error("The desktop did not start");
  }
}
