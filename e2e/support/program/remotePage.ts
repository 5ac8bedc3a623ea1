import { Announcements } from "../announcements.ts";
import type { Job, Report } from "./pageAgent.ts";

interface Waiting {
  resolve(value: unknown): void;
  reject(error: Error): void;
}

/** The page in one window of the real program. It lasts over reloads and restarts. */
export class RemotePage {
  private readonly announcements = new Announcements();
  /** Everything that live regions have said, oldest first. */
  readonly spoken = this.announcements.spoken;
  /** Every console line. */
  readonly logged: string[] = [];
  readonly uncaught: string[] = [];
  /** How often the page has been loaded. */
  loads = 0;

  private readonly queued: Job[] = [];
  private readonly waiting = new Map<number, Waiting>();
  private readonly recorders: unknown[][] = [];
  private agent: ((job: Job) => void) | undefined;
  private lastJob = 0;

  /** Runs a function in the page. Its argument and result travel as JSON. */
  evaluate<Result>(script: () => Result): Promise<Awaited<Result>>;
  evaluate<Arg, Result>(script: (arg: Arg) => Result, arg: Arg): Promise<Awaited<Result>>;
  evaluate(script: (arg: never) => unknown, arg?: unknown): Promise<unknown> {
    const job = ++this.lastJob;
    return new Promise((resolve, reject) => {
      this.waiting.set(job, { resolve, reject });
      this.queued.push({ job, source: `(${script})(${JSON.stringify(arg) ?? ""})` });
      this.handOver();
    });
  }

  /** Calls a native command as this window. A refusal rejects with its text. */
  invoke<Result = unknown>(command: string, args: object = {}): Promise<Result> {
    return this.evaluate(
      (call) => globalThis.__TOVALI_HOST__?.invoke(call.command, call.args) as Result,
      { command, args },
    );
  }

  /** For a command that ends the page before it could report the answer. */
  send(command: string, args: object = {}): void {
    this.invoke(command, args).catch(() => {});
  }

  /** A list that grows by the payload of each such event from now on; read it with `expect.poll`. */
  async record<Payload = unknown>(event: string): Promise<Payload[]> {
    const { recorder, payloads } = this.collect<Payload>();
    await this.evaluate(
      ({ event, recorder }) => {
        const host = globalThis.__TOVALI_HOST__;
        const callback = host?.registerCallback((payload) =>
          Reflect.get(window, "reportToTest")({ kind: "heard", recorder, payload }),
        );
        return host?.invoke("plugin:event|listen", { event, callback });
      },
      { event, recorder },
    );
    return payloads;
  }

  /**
   * A list that grows by each payload that a script in the page reports with
   * `reportToTest({ kind: "heard", recorder, payload })`, over reloads and restarts.
   */
  collect<Payload = unknown>(): { recorder: number; payloads: Payload[] } {
    const payloads: Payload[] = [];
    return { recorder: this.recorders.push(payloads) - 1, payloads };
  }

  /** The visible text. */
  text(): Promise<string> {
    // biome-ignore lint/performance/useDomNodeTextContent: hidden text must not count.
    return this.evaluate(() => document.body?.innerText ?? "");
  }

  /** The name of the focused control, near enough to what a screen reader would say. */
  focusedName(): Promise<string> {
    return this.evaluate(() => {
      const focused = document.activeElement;
      if (!focused || focused === document.body) return "";
      const labelIds = focused.getAttribute("aria-labelledby")?.split(" ") ?? [];
      const name =
        labelIds.map((id) => document.getElementById(id)?.textContent).join(" ") ||
        focused.getAttribute("aria-label") ||
        (focused as HTMLInputElement).labels?.[0]?.textContent ||
        focused.textContent;
      return name?.replace(/\s+/g, " ").trim() ?? "";
    });
  }

  /** Waits until a live region says this. Each announcement satisfies one call only. */
  hears(words: string | RegExp): Promise<void> {
    return this.announcements.hears(words);
  }

  /** The agent waits for its next job. Gives the way to withdraw the offer. */
  offerAgent(take: (job: Job) => void): () => void {
    this.agent = take;
    this.handOver();
    return () => {
      if (this.agent === take) this.agent = undefined;
    };
  }

  receive(report: Report): void {
    if (report.kind === "started") this.onStarted();
    else if (report.kind === "said") this.spoken.push(report.text);
    else if (report.kind === "heard") this.recorders[report.recorder]?.push(report.payload);
    else if (report.kind === "done") this.finish(report.job, report.value, report.error);
    else this[report.kind].push(report.text);
  }

  /** Fails every script that has not been answered. */
  abandon(reason: string): void {
    this.agent = undefined;
    this.queued.length = 0;
    for (const job of this.waiting.keys()) this.finish(job, undefined, reason);
  }

  private onStarted(): void {
    if (this.loads++ > 0) this.abandon("The page was loaded again");
  }

  private finish(job: number, value: unknown, error?: string): void {
    if (error === undefined) this.waiting.get(job)?.resolve(value);
    else this.waiting.get(job)?.reject(new Error(error));
    this.waiting.delete(job);
  }

  private handOver(): void {
    const agent = this.agent;
    const job = agent && this.queued.shift();
    if (!job) return;
    this.agent = undefined;
    agent(job);
  }
}
