import { type ChildProcess, spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { type CourseFixture, writeCourseFixtures } from "./courseFixture.ts";

const ROOT = resolve(import.meta.dirname, "../..");
const PROGRAM = process.env.TOVALI_SERVER_PROGRAM ?? join(ROOT, "build/linux/tovali-server");

/** Of every account that a test's server starts with. */
export const PASSWORD = "correct horse 42";

export type Account = "learner" | "creator" | "reviewer" | "admin";

export const emailOf = (account: Account) => `${account}@tovali.test`;

export interface ServerOptions {
  /** Published in place of the sample courses. */
  courses?: CourseFixture[];
  /** The program behind voice transcription. */
  recogniser?: string;
}

/** A real tovali-server of one test's own, on a free port and a fresh data folder. */
export class LocalServer {
  /** Such as "http://127.0.0.1:40123"; it stays the same over a stop and a start. */
  address = "";
  private process: ChildProcess | undefined;
  private readonly folder: string;
  private readonly options: ServerOptions;

  private constructor(folder: string, options: ServerOptions) {
    this.folder = folder;
    this.options = options;
  }

  static async launch(options: ServerOptions = {}): Promise<LocalServer> {
    const server = new LocalServer(await mkdtemp(join(tmpdir(), "tovali-server-")), options);
    if (options.courses) await writeCourseFixtures(server.samplesFolder, options.courses);
    await server.start();
    return server;
  }

  private get samplesFolder(): string {
    return this.options.courses ? join(this.folder, "samples") : join(ROOT, "server/samples");
  }

  async start(): Promise<void> {
    const port = this.address ? new URL(this.address).port : "0";
    const child = spawn(
      PROGRAM,
      ["--port", port, "--data", join(this.folder, "data"), "--samples", this.samplesFolder],
      {
        stdio: ["ignore", "pipe", "inherit"],
        env: {
          ...process.env,
          TOVALI_SERVER_PASSWORD: PASSWORD,
          TOVALI_SERVER_RECOGNISER: this.options.recogniser ?? "",
        },
      },
    );
    this.process = child;
    await once(child, "spawn");
    for await (const line of createInterface(child.stdout)) {
      const address = /^Listening on (.+)$/.exec(line)?.[1];
      if (!address) continue;
      this.address = address;
      return;
    }
    throw new Error("tovali-server ended before it listened");
  }

  /** Keeps the data, so that `start` brings the same server back. */
  async stop(): Promise<void> {
    const child = this.process;
    this.process = undefined;
    if (child?.kill()) await once(child, "exit");
  }

  async dispose(): Promise<void> {
    await this.stop();
    await rm(this.folder, { recursive: true, force: true });
  }

  /** One call below "/tovali"; fails on any refusal. */
  async call<Answer = unknown>(
    method: string,
    path: string,
    { token, body }: { token?: string; body?: unknown } = {},
  ): Promise<Answer> {
    const response = await fetch(`${this.address}/tovali${path}`, {
      method,
      headers: { "Content-Type": "application/json", Authorization: `Bearer ${token ?? ""}` },
      body: JSON.stringify(body),
    });
    if (!response.ok) {
      throw new Error(`${method} ${path} gave ${response.status}: ${await response.text()}`);
    }
    return (await response.json()) as Answer;
  }

  /** Opens a session and gives its bearer token. */
  async tokenFor(account: Account): Promise<string> {
    const { accessToken } = await this.call<{ accessToken: string }>("POST", "/auth/login", {
      body: { emailOrPhone: emailOf(account), password: PASSWORD },
    });
    return accessToken;
  }

  /** The most memory that the server's process has held so far, in megabytes. */
  async peakMemoryMegabytes(): Promise<number> {
    const status = await readFile(`/proc/${this.process?.pid}/status`, "utf8");
    return Number(/^VmHWM:\s+(\d+) kB$/m.exec(status)?.[1]) / 1024;
  }

  /** The one-time codes sent so far to an e-mail address or ten-digit number, oldest first. */
  async codesSentTo(contact: string): Promise<string[]> {
    const outbox = await readFile(join(this.folder, "data/outbox.jsonl"), "utf8").catch(() => "");
    return outbox
      .split("\n")
      .slice(0, -1)
      .map((line) => JSON.parse(line) as { to: string; code: string })
      .filter(({ to }) => to === contact)
      .map(({ code }) => code);
  }
}
