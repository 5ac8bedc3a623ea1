import { once } from "node:events";
import { copyFile, mkdir, readFile, rm } from "node:fs/promises";
import { userInfo } from "node:os";
import { join, resolve } from "node:path";
import type { Desktop } from "../program/desktop.ts";

export const ROOT = resolve(import.meta.dirname, "../../..");
export const BUILD = join(ROOT, "build/windows");
export const STAND_IN_LOADER = join(BUILD, "stand-in-loader/WebView2Loader.dll");

const WINE = join(ROOT, "tools/wine");
/** Making a prefix takes long, so the tests take turns in one. */
const PREFIX = join(ROOT, "build/wine-journeys");

/** Windows, as far as Wine provides it, on a test's desktop. */
export class Wine {
  readonly userFolder = join(PREFIX, "drive_c/users", userInfo().username);
  readonly localAppData = join(this.userFolder, "AppData/Local");
  readonly dataFolder = join(this.localAppData, "com.quarnelight.tovali2");
  private readonly desktop: Desktop;

  constructor(desktop: Desktop) {
    this.desktop = desktop;
    desktop.env.WINEPREFIX = PREFIX;
    // The prefix's folders would otherwise be links into this test's short-lived home folder.
    desktop.env.HOME = "/nonexistent";
    delete desktop.env.LOCALAPPDATA;
  }

  /** Leaves nothing of an earlier test in the prefix. */
  async reset(): Promise<void> {
    await this.stop();
    await rm(this.localAppData, { recursive: true, force: true });
    await mkdir(join(this.localAppData, "Temp"), { recursive: true });
  }

  /** Ends every program in the prefix. */
  async stop(): Promise<void> {
    // It fails when nothing runs.
    await this.desktop.run("wineserver", "--kill").catch(() => {});
    await this.desktop.run("wineserver", "--wait").catch(() => {});
  }

  /** Gives the program's exit status. */
  async start(program: string, args: string[] = [], env = {}): Promise<number> {
    const [status] = await once(this.desktop.launch(WINE, [program, ...args], env), "exit");
    return status;
  }

  /** Like `start`, and also gives what the program and Wine wrote to standard error. */
  async startAndRead(
    program: string,
    args: string[] = [],
    env = {},
  ): Promise<{ status: number; errors: string }> {
    // Through a file, for the reason that `run` gives.
    const file = join(this.desktop.home, `errors-${Date.now()}.txt`);
    const script = 'exec "$@" 2>"$0"';
    const run = this.desktop.launch("sh", ["-c", script, file, WINE, program, ...args], env);
    const [status] = await once(run, "exit");
    return { status, errors: await readFile(file, "utf8") };
  }

  /** Gives the program's output. */
  run(program: string, ...args: string[]): Promise<string> {
    // Through a file, because Wine's own processes would keep a pipe open.
    const script = 'f=$(mktemp); "$@" >"$f" 2>/dev/null; s=$?; cat "$f"; rm "$f"; exit $s';
    return this.desktop.run("sh", "-c", script, "sh", WINE, program, ...args);
  }

  /** A copy of the test build with the stand-in loader library beside it. */
  async programWithStandIn(): Promise<string> {
    const program = join(this.desktop.home, "Tovali.exe");
    await copyFile(join(BUILD, "Tovali-test.exe"), program);
    await copyFile(STAND_IN_LOADER, join(this.desktop.home, "WebView2Loader.dll"));
    return program;
  }
}
