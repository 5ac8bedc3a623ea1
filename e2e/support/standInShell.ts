import { existsSync } from "node:fs";
import * as fs from "node:fs/promises";
import { dirname, join, resolve } from "node:path";
import type { Page } from "@playwright/test";
import type { Host } from "../../web/bridge/host.ts";

type Args = Record<string, unknown>;
type Command = (args: Args) => unknown;

/** Commands whose effect lies outside the page: here they only succeed, and are noted. */
const ACCEPTED_COMMANDS = [
  "close_window",
  "set_video_modal_escape_watch",
  "plugin:key-listener|start_key_listener",
  "plugin:key-listener|stop_key_listener",
  "plugin:key-listener|set_system_action_capture_armed",
  "plugin:key-listener|set_os_shortcut_watch",
  "plugin:key-listener|set_mac_window_focus",
  "plugin:opener|open_path",
  "plugin:opener|open_url",
  "plugin:speech|speak",
  "plugin:speech|cancel_speech",
  "plugin:speech|set_current_instruction",
  "plugin:speech|speak_current_instruction",
  "plugin:store|load",
  "plugin:store|save",
  "plugin:updater|check",
  "plugin:window|current_monitor",
  "plugin:window|hide",
  "plugin:window|show",
  "plugin:window|set_always_on_top",
  "plugin:window|set_position",
  "plugin:window|set_resizable",
  "plugin:window|set_title",
];

/** Runs in the page. Events stay there; every other command goes to the test's process. */
function installHost(serverAddress: string): void {
  const callbacks = new Map<number, (payload: unknown) => void>();
  const subscriptions = new Map<number, string>();
  let lastId = 0;
  const host: Host = {
    windowLabel: "main",
    platform: "windows",
    serverAddress,
    registerCallback(callback) {
      callbacks.set(++lastId, callback);
      return lastId;
    },
    releaseCallback: (id) => callbacks.delete(id),
    async invoke(command, args) {
      const { event, callback, payload } = args as Args & { event: string; callback: number };
      if (command === "plugin:event|listen") return void subscriptions.set(callback, event);
      if (command === "plugin:event|unlisten") return void subscriptions.delete(callback);
      if (command === "plugin:event|emit") {
        for (const [id, name] of subscriptions) {
          if (name === event) queueMicrotask(() => callbacks.get(id)?.(payload));
        }
        return null;
      }
      const { result, error } = await Reflect.get(window, "runShellCommand")(command, args);
      return error === undefined ? result : Promise.reject(error);
    },
  };
  globalThis.__TOVALI_HOST__ = host;
}

/**
 * Takes the native shell's place in Chromium, with real files below one folder. What truly crosses
 * the bridge is tested in the real program.
 */
export class StandInShell {
  /** The key-value store, which holds the sign-in token. */
  readonly store = new Map<string, unknown>();
  private readonly commands = new Map<string, Command>();
  private readonly calls: { command: string; args: Args }[] = [];
  private readonly page: Page;
  private readonly root: string;

  constructor(page: Page, root: string) {
    this.page = page;
    this.root = root;
    for (const command of ACCEPTED_COMMANDS) this.answer(command, () => null);
    const working = { ...this.fileCommands(), ...this.stateCommands() };
    for (const [command, run] of Object.entries(working)) this.answer(command, run);
  }

  async install(serverAddress: string): Promise<void> {
    for (const name of ["appLocalData", "desktop", "download"]) {
      await fs.mkdir(this.folder(name), { recursive: true });
    }
    await this.page.exposeFunction("runShellCommand", async (command: string, args: Args) => {
      this.calls.push({ command, args });
      const run = this.commands.get(command);
      try {
        if (!run) throw new Error(`Command ${command} not found`);
        return { result: (await run(args)) ?? null };
      } catch (error) {
        return { error: error instanceof Error ? error.message : String(error) };
      }
    });
    await this.page.addInitScript(installHost, serverAddress);
  }

  /** Where "appLocalData", "desktop" or "download" lies. */
  folder(name: string): string {
    return join(this.root, name);
  }

  /** Replaces a command, which fails by throwing. Gives the one replaced, to call on to. */
  answer(command: string, run: Command): Command | undefined {
    const replaced = this.commands.get(command);
    this.commands.set(command, run);
    return replaced;
  }

  /** The arguments of each call of a command so far. */
  callsOf(command: string): Args[] {
    return this.calls.filter((call) => call.command === command).map(({ args }) => args);
  }

  /** Sends an event as the native side or the panel would. */
  async emit(event: string, payload: unknown = null): Promise<void> {
    await this.page.evaluate(
      (args) => globalThis.__TOVALI_HOST__?.invoke("plugin:event|emit", args),
      { event, payload },
    );
  }

  private stateCommands(): Record<string, Command> {
    return {
      "plugin:store|get": ({ key }) => this.store.get(String(key)),
      "plugin:store|set": ({ key, value }) => void this.store.set(String(key), value),
      "plugin:store|delete": ({ key }) => void this.store.delete(String(key)),
      "plugin:window|get_all_windows": () => ["main", "panel"],
      "plugin:window|is_visible": ({ label }) => label === "main",
      "plugin:key-listener|get_recorded_keys": () => [],
      "plugin:key-listener|get_recorded_keys_with_timestamps": () => [],
      "plugin:key-listener|get_system_action_capture_armed": () => false,
      focus_opened_file: () => ({ matchedWindow: true, activated: true, supported: true }),
    };
  }

  private fileCommands(): Record<string, Command> {
    const at = (args: Args, name = "path") =>
      resolve(this.folder(String(args.baseDir ?? "")), String(args[name]));
    return {
      "plugin:path|resolve_directory": ({ directory }) => this.folder(String(directory)),
      "plugin:path|join": ({ paths }) => join(...(paths as string[])),
      "plugin:fs|exists": (args) => existsSync(at(args)),
      "plugin:fs|mkdir": (args) => fs.mkdir(at(args), { recursive: args.recursive === true }),
      "plugin:fs|read_file": (args) => fs.readFile(at(args), "base64"),
      "plugin:fs|read_text_file": (args) => fs.readFile(at(args), "utf8"),
      "plugin:fs|write_file": (args) => fs.writeFile(at(args), String(args.base64), "base64"),
      "plugin:fs|write_text_file": (args) => fs.writeFile(at(args), String(args.text)),
      "plugin:fs|copy_file": (args) => fs.copyFile(at(args, "from"), at(args, "to")),
      "plugin:fs|rename": (args) => fs.rename(at(args, "from"), at(args, "to")),
      "plugin:fs|remove": (args) => fs.rm(at(args), { recursive: args.recursive === true }),
      download_file: async (args) => {
        const response = await fetch(String(args.url));
        if (!response.ok) throw new Error(`Download failed with status: ${response.status}`);
        await fs.mkdir(dirname(at(args, "destPath")), { recursive: true });
        await fs.writeFile(at(args, "destPath"), Buffer.from(await response.arrayBuffer()));
      },
    };
  }
}
