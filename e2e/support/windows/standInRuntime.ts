import { once } from "node:events";
import { type AddressInfo, createServer, type Socket } from "node:net";
import { createInterface } from "node:readline";
import { runInNewContext } from "node:vm";
import { expect } from "@playwright/test";
import type { Host } from "../../../web/bridge/host.ts";

export const ORIGIN = "http://tovali.localhost";

type Notes = Record<string, unknown>;

/** One window of the Windows program, with this process playing the page in its web view. */
export class StandInView {
  /** Every message that the program has sent to the page. */
  readonly received: string[] = [];
  private listener: ((event: { data: string }) => void) | undefined;
  private host: Host | undefined;
  /** Raises an event of the web view, or acts on its window; gives what the program did about it. */
  readonly order: (action: string, values?: object) => Promise<Notes | null>;

  constructor(order: StandInView["order"]) {
    this.order = order;
  }

  /** Runs the program's own start-up script, as the runtime would in a new page. */
  async load(): Promise<void> {
    await expect.poll(async () => (await this.order("describe"))?.url).toBeDefined();
    const { script, url } = (await this.order("describe")) as { script: string; url: string };
    const window: Notes = {
      location: new URL(url),
      addEventListener: () => {},
      chrome: {
        webview: {
          addEventListener: (_: string, listener: StandInView["listener"]) => {
            this.listener = listener;
          },
          postMessage: (text: string) => void this.order("message", { url, text }),
        },
      },
    };
    runInNewContext(script, Object.assign(window, { window, top: window }));
    this.host = window.__TOVALI_HOST__ as Host;
  }

  async invoke(command: string, args: object = {}): Promise<unknown> {
    return structuredClone(await this.host?.invoke(command, args));
  }

  /** A list that grows by the payload of each such event from now on. */
  async record(event: string): Promise<unknown[]> {
    const payloads: unknown[] = [];
    const callback = this.host?.registerCallback((payload) => payloads.push(payload));
    await this.invoke("plugin:event|listen", { event, callback });
    return payloads;
  }

  deliver(data: string): void {
    this.received.push(data);
    this.listener?.({ data });
  }
}

/** One run of the Windows program, seen from the stand-in loader library inside it. */
export class StandInRun {
  started: { dataFolder: string; switches: string; arguments: string[] } | undefined;
  readonly main = new StandInView((action, values) => this.order(0, action, values));
  readonly panel = new StandInView((action, values) => this.order(1, action, values));
  private readonly waiting: ((answer: Notes | null) => void)[] = [];
  private readonly socket: Socket;

  constructor(socket: Socket) {
    this.socket = socket;
    // The program ends without closing the connection in order.
    const lines = createInterface(socket).on("error", () => {});
    lines.on("line", (line) => {
      const message = JSON.parse(line);
      if ("started" in message) this.started = message.started;
      else if ("toPage" in message) [this.main, this.panel][message.view]?.deliver(message.toPage);
      else this.waiting[message.id]?.(message.answer);
    });
  }

  private order(view: number, action: string, values?: object): Promise<Notes | null> {
    return new Promise((resolve) => {
      const id = this.waiting.push(resolve) - 1;
      this.socket.write(`${JSON.stringify({ id, view, action, ...values })}\n`);
    });
  }
}

/** Where the stand-in loader library reports. */
export class StandInRuntime {
  private readonly runs: StandInRun[] = [];
  private readonly server = createServer((socket) => this.runs.push(new StandInRun(socket)));

  async listen(): Promise<number> {
    await once(this.server.listen(0, "127.0.0.1"), "listening");
    return (this.server.address() as AddressInfo).port;
  }

  /** Waits for the program to start, and loads its two pages. */
  async nextRun(): Promise<StandInRun> {
    await expect.poll(() => this.runs.length, { timeout: 90_000 }).toBeGreaterThan(0);
    const run = this.runs.shift() as StandInRun;
    await run.main.load();
    await run.panel.load();
    // Commands are answered only once the set-up step is over.
    await run.main.invoke("plugin:os|platform");
    return run;
  }

  close(): void {
    this.server.close();
  }
}
