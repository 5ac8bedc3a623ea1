/** What the agent in a page tells the test. */
export type Report =
  | { kind: "started" }
  | { kind: "said" | "logged" | "uncaught"; text: string }
  | { kind: "heard"; recorder: number; payload: unknown }
  | { kind: "done"; job: number; value?: unknown; error?: string };

export interface Job {
  job: number;
  source: string;
}

/**
 * Runs in both pages of the test build before their own scripts: fetches scripts from the test, runs
 * them and reports. Unlike a WebDriver session it never shows a window or moves the focus.
 */
export function pageAgent(testAddress: string): void {
  const label = globalThis.__TOVALI_HOST__?.windowLabel;
  if (!label) return;
  const post = (path: string, body?: Report) =>
    fetch(`${testAddress}/${label}/${path}`, { method: "POST", body: JSON.stringify(body) });

  let reported: Promise<unknown> = post("report", { kind: "started" });
  const report = (body: Report) => {
    reported = reported.then(() => post("report", body)).catch(() => {});
  };
  Reflect.set(window, "reportToTest", report);
  Reflect.set(window, "reportSpeech", (text: string) => report({ kind: "said", text }));

  addEventListener("error", ({ message }) => report({ kind: "uncaught", text: message }));
  for (const level of ["log", "info", "warn", "error"] as const) {
    console[level] = (...parts) => report({ kind: "logged", text: parts.map(String).join(" ") });
  }

  async function run({ job, source }: Job): Promise<void> {
    try {
      report({ kind: "done", job, value: await new Function(`return ${source}`)() });
    } catch (error) {
      report({ kind: "done", job, error: error instanceof Error ? error.message : String(error) });
    }
  }

  async function serve(): Promise<never> {
    await reported;
    for (;;) void run(await (await post("job")).json());
  }
  // Fetching fails when the page or the test goes away, which is the end of the agent's work.
  serve().catch(() => {});
}
