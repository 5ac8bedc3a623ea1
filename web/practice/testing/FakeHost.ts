import { posix } from "node:path";
import type { Host } from "@/bridge/host";

type Args = Record<string, unknown>;
type Command = (args: Args) => unknown;

/** For tests: the native side, with its files in memory. Other commands succeed with null. */
export class FakeHost implements Host {
  readonly windowLabel = "main";
  readonly platform = "windows";
  /** Texts by path; the local data folder is /data. */
  readonly files = new Map<string, string>();
  private readonly calls: [command: string, args: Args][] = [];
  private readonly callbacks: ((payload: unknown) => void)[] = [];
  private readonly subscriptions = new Map<unknown, unknown>();

  readonly commands: Record<string, Command> = {
    "plugin:event|listen": ({ callback, event }) => this.subscriptions.set(callback, event),
    "plugin:event|unlisten": ({ callback }) => this.subscriptions.delete(callback),
    "plugin:event|emit": ({ event, payload }) => queueMicrotask(() => this.emit(event, payload)),
    "plugin:path|resolve_directory": ({ directory }) =>
      directory === "appLocalData" ? "/data" : `/${directory}`,
    "plugin:path|join": ({ paths }) => posix.join(...(paths as string[])),
    "plugin:fs|exists": ({ path }) => this.files.has(String(path)),
    "plugin:fs|read_text_file": ({ path }) => this.read(path),
    "plugin:fs|read_file": ({ path }) => btoa(this.read(path)),
    "plugin:fs|write_text_file": ({ path, text }) => this.write(path, String(text)),
    "plugin:fs|write_file": ({ path, base64 }) => this.write(path, atob(String(base64))),
    "plugin:fs|copy_file": ({ from, to }) => this.write(to, this.read(from)),
    "plugin:fs|remove": ({ path }) => this.files.delete(String(path)),
    "plugin:fs|rename": ({ from, to }) => {
      this.write(to, this.read(from));
      this.files.delete(String(from));
    },
  };

  static install(): FakeHost {
    const host = new FakeHost();
    globalThis.__TOVALI_HOST__ = host;
    return host;
  }

  async invoke(command: string, args: object): Promise<unknown> {
    this.calls.push([command, args as Args]);
    return (await this.commands[command]?.(args as Args)) ?? null;
  }

  registerCallback(callback: (payload: unknown) => void): number {
    return this.callbacks.push(callback) - 1;
  }

  releaseCallback(id: number): void {
    this.subscriptions.delete(id);
  }

  emit(event: unknown, payload: unknown = null): void {
    for (const [id, name] of [...this.subscriptions]) {
      if (name === event) this.callbacks[Number(id)]?.(payload);
    }
  }

  /** Makes a command fail from now on. */
  refuse(command: string, reason = "refused"): void {
    this.commands[command] = () => Promise.reject(reason);
  }

  callsOf(command: string): Args[] {
    return this.calls.filter(([name]) => name === command).map(([, args]) => args);
  }

  /** The payloads that the page has sent with an event. */
  sent(event: string): unknown[] {
    const emits = this.callsOf("plugin:event|emit");
    return emits.filter((args) => args.event === event).map(({ payload }) => payload);
  }

  private read(path: unknown): string {
    const text = this.files.get(String(path));
    if (text === undefined) throw new Error(`No such file: ${path}`);
    return text;
  }

  private write(path: unknown, text: string): void {
    this.files.set(String(path), text);
  }
}
