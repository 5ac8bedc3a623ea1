import { type ChildProcess, execFile, type StdioOptions, spawn } from "node:child_process";
import { once } from "node:events";
import { mkdir, mkdtemp, readdir, readFile, rm, symlink, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { promisify } from "node:util";
import { expect } from "@playwright/test";
import { chordCommands, typingCommand } from "./keyboard.ts";

const WITH_DESKTOP = resolve(import.meta.dirname, "../../../tools/with-desktop");

export const DOCX = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
const XLSX = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
/** What the stand-in for the default program opens unless a test says otherwise. */
const OPENED_FILES = ["text/plain", DOCX, XLSX];
const OPENED_ADDRESSES = ["http", "https", "mailto"].map((scheme) => `x-scheme-handler/${scheme}`);
const SYSTEM_DATA = ["/usr/local/share", "/usr/share"];

/** The system's shared data without its programs, so that only a test's own programs open files. */
async function systemDataWithoutPrograms(home: string): Promise<string> {
  const mirrors: string[] = [];
  for (const folder of SYSTEM_DATA) {
    const mirror = join(home, `.system-data-${mirrors.length}`);
    mirrors.push(mirror);
    await mkdir(mirror);
    const entries = await readdir(folder).catch(() => []);
    for (const entry of entries.filter((name) => name !== "applications")) {
      await symlink(join(folder, entry), join(mirror, entry));
    }
  }
  return mirrors.join(":");
}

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

  private constructor(home: string, systemData: string) {
    this.home = home;
    this.env = {
      HOME: home,
      PATH: `${home}/bin:${process.env.PATH}`,
      LANG: "C.UTF-8",
      XDG_RUNTIME_DIR: `${home}/run`,
      XDG_DATA_DIRS: systemData,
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
    const desktop = new Desktop(home, await systemDataWithoutPrograms(home));
    await desktop.joinSession();
    await desktop.installProgram("default-program", 'echo "$1" >>"$HOME/opened"');
    await desktop.setDefaultProgramFor(OPENED_FILES);
    return desktop;
  }

  /**
   * Makes bin/default-program the program that opens files of these types, given by their paths,
   * and http, https and mailto addresses. No other type of file has a program.
   */
  async setDefaultProgramFor(fileTypes: string[]): Promise<void> {
    const programs = join(this.home, ".local/share/applications");
    await mkdir(programs, { recursive: true });
    const defaults = ["[Default Applications]"];
    for (const [name, argument, types] of [
      ["tovali-test-files", "%f", fileTypes],
      ["tovali-test-addresses", "%u", OPENED_ADDRESSES],
    ] as const) {
      const entry = [
        "[Desktop Entry]",
        "Type=Application",
        `Name=${name}`,
        `Exec=${join(this.home, "bin/default-program")} ${argument}`,
        `MimeType=${types.join(";")};`,
        "NoDisplay=true",
      ];
      await writeFile(join(programs, `${name}.desktop`), `${entry.join("\n")}\n`);
      defaults.push(...types.map((type) => `${type}=${name}.desktop`));
    }
    await mkdir(join(this.home, ".config"), { recursive: true });
    await writeFile(join(this.home, ".config/mimeapps.list"), `${defaults.join("\n")}\n`);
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
