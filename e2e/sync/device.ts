import * as dexie from "dexie";
import { IDBFactory, IDBKeyRange } from "fake-indexeddb";
import { vi } from "vitest";
import type { LearningMode } from "@/data/records/learningMode";
import type { UserId } from "@/data/records/user";
import type { UserActor } from "@/state/user/userMachine";
import { type Account, emailOf, PASSWORD } from "../support/localServer.ts";
import { bundleDataLayer, type DataLayer } from "./bundleDataLayer.ts";
import { answerTo, COURSE_ID, scoresOf } from "./course.ts";

/** Stands between a device and the server; `send` passes the request on. */
export type Network = (url: string, send: () => Promise<Response>) => Promise<Response>;

export const SOUND_NETWORK: Network = (_, send) => send();

const GLOBALS = ["window", "navigator", "localStorage", "sessionStorage", "fetch", "console"];

// Each start evaluates the bundle afresh with that device's globals, so that several devices run
// side by side in one process. The spelling topics are left out: seeding them is slow.
const script = await bundleDataLayer({
  external: ["dexie"],
  plugins: [
    {
      name: "no-topics",
      enforce: "pre",
      load: (id) => (id.endsWith(".txt?raw") ? 'export default ""' : null),
    },
  ],
});
const boot = new Function(
  "globalThis",
  "dexie",
  `const { ${GLOBALS} } = globalThis; ${script}; return dataLayer;`,
);

function storageOver(values: Map<string, string>) {
  return {
    getItem: (key: string) => values.get(key) ?? null,
    setItem: (key: string, value: string) => void values.set(key, value),
    removeItem: (key: string) => void values.delete(key),
  };
}

/** One installation: its database, browser storage and token outlive a restart. */
export class Device {
  network = SOUND_NETWORK;
  readonly navigator = { onLine: true };
  readonly logged: unknown[] = [];
  readonly sessionExpiries: unknown[] = [];
  token: string | null = null;
  data!: DataLayer;
  actor!: UserActor;
  private window = new EventTarget();
  private readonly indexedDB = new IDBFactory();
  private readonly localStorage = new Map<string, string>();

  constructor(private readonly serverAddress: string) {
    this.start();
  }

  private start(): void {
    const window = this.window;
    const isRunning = () => window === this.window;
    const log = (...values: unknown[]) => void this.logged.push(values);
    Object.assign(dexie.Dexie.dependencies, { indexedDB: this.indexedDB, IDBKeyRange });
    const globals = {
      window,
      navigator: this.navigator,
      localStorage: storageOver(this.localStorage),
      sessionStorage: storageOver(new Map()),
      console: { log, warn: log, error: log },
      fetch: async (url: string, request: RequestInit) => {
        if (!this.navigator.onLine || !isRunning()) throw new TypeError("Failed to fetch");
        const response = await this.network(url, () => fetch(url, request));
        if (!isRunning()) throw new TypeError("Failed to fetch");
        return response;
      },
      __TOVALI_HOST__: {
        platform: "linux",
        serverAddress: this.serverAddress,
        invoke: async (command: string, { value }: { value: string }) => {
          if (isRunning() && command === "plugin:store|set") this.token = value;
          if (isRunning() && command === "plugin:store|delete") this.token = null;
          return this.token;
        },
      },
    };
    this.data = boot(globals, dexie);
    const actor = this.data.createActor(this.data.UserStateMachine).start();
    this.data.setSessionExpiredHandler((event) => {
      this.sessionExpiries.push(event);
      actor.send(event);
    });
    this.actor = actor;
  }

  /** Ends the program without warning, in the middle of whatever it is doing. */
  kill(): void {
    this.window = new EventTarget();
    this.actor.stop();
    this.data.stopSyncing();
    this.data.appDatabase.close();
  }

  async restart(): Promise<void> {
    this.kill();
    this.start();
    await this.send({ type: "AUTHENTICATE_USER" });
  }

  async send(event: Parameters<UserActor["send"]>[0]): Promise<void> {
    this.actor.send(event);
    await this.data.whenUserIdle(this.actor);
  }

  get user() {
    return this.actor.getSnapshot().context.user;
  }

  submitPassword(account: Account, password = PASSWORD): Promise<void> {
    return this.send({
      type: "LOGIN",
      data: { emailOrPhone: emailOf(account), password, loginMethod: "email" },
    });
  }

  /** Signs in, waits for the first synchronisation, and enters the course. */
  async signIn(account: Account): Promise<void> {
    const synced = new Promise((done) => this.window.addEventListener("progress-synced", done));
    await this.submitPassword(account);
    await synced;
    await this.send({ type: "ENROLL_IN_COURSE", id: COURSE_ID });
  }

  answer(...answer: Parameters<typeof answerTo>): Promise<void> {
    return this.send({ type: "ADD_USER_ACTION", action: answerTo(...answer) });
  }

  /** A whole upload run of its own, after any that is under way. */
  async upload(): Promise<void> {
    await vi.waitUntil(() => !this.data.isUploading(), { interval: 1, timeout: 30_000 });
    await this.data.uploadPendingProgressNow();
  }

  async sync(): Promise<void> {
    await this.upload();
    await this.data.syncProgressDownstream();
  }

  /** Lets the next such request reach the server, and keeps its reply back until `release`. */
  holdReply(path: string): { reached: Promise<void>; release(): void } {
    let release = () => {};
    const released = new Promise<void>((done) => {
      release = done;
    });
    const reached = new Promise<void>((done) => {
      this.network = async (url, send) => {
        if (!url.includes(path)) return send();
        this.network = SOUND_NETWORK;
        const response = await send();
        done();
        await released;
        return response;
      };
    });
    return { reached, release };
  }

  /** What is stored for the signed-in user. */
  async results(mode: LearningMode = "learn") {
    const scope = { userId: this.user?.id as UserId, courseId: COURSE_ID, mode };
    const stats = await this.data.getProgressStats(scope);
    return {
      scores: scoresOf(await this.data.getProgressActions(scope)),
      total: stats.course.currentScore,
      completed: stats.course.exercisesCompleted,
    };
  }
}
