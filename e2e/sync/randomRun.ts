import { setTimeout as delay } from "node:timers/promises";
import { expect } from "vitest";
import { LEARNING_MODES, type LearningMode } from "@/data/records/learningMode";
import type { ProgressStats } from "@/data/records/progress";
import { emailOf, type LocalServer } from "../support/localServer.ts";
import { COURSE_ID, EXERCISE_IDS, nextMoment, scoresOnServer } from "./course.ts";
import { Device, type Network, SOUND_NETWORK } from "./device.ts";

const STEPS = 60;
const ACCOUNTS = ["learner", "creator"] as const;

type Account = (typeof ACCOUNTS)[number];
type NewestScores = Record<Account, Record<LearningMode, Record<string, number>>>;

function seededRandom(seed: number) {
  let state = Math.imul(seed, 0x9e3779b1);
  const below = (limit: number) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return Math.floor((state / 2 ** 32) * limit);
  };
  return { below, oneOf: <Item>(items: readonly Item[]) => items[below(items.length)] as Item };
}

/** Loses requests, loses replies, delays replies, and delivers requests after their time-out. */
function faultyNetwork(seed: number, inTransit: Promise<unknown>[]): Network {
  const { below } = seededRandom(seed);
  const lost = () => Promise.reject(new TypeError("Failed to fetch"));
  return async (_, send) => {
    const fate = below(12);
    const lateness = delay(below(40));
    if (fate === 0) return lost();
    if (fate === 1) return send().then(lost);
    if (fate === 2) {
      inTransit.push(lateness.then(send));
      return lost();
    }
    return fate < 7 ? send().finally(() => lateness) : send();
  };
}

const accountOn = (device: Device) =>
  ACCOUNTS.find((account) => emailOf(account) === device.user?.email);

async function switchAccount(device: Device, account: Account): Promise<void> {
  if (accountOn(device) === account) return;
  await device.send({ type: "LOGOUT" });
  await device.submitPassword(account);
}

/**
 * Two devices and two accounts answer, synchronise, go offline and restart over a bad network.
 * Afterwards each device and the server must hold every learner's newest answers and their totals.
 */
async function randomRun(
  server: LocalServer,
  tokens: Record<Account, string>,
  seed: number,
): Promise<void> {
  const { below, oneOf } = seededRandom(seed);
  const newest: NewestScores = {
    learner: { learn: {}, test: {} },
    creator: { learn: {}, test: {} },
  };
  const inTransit: Promise<unknown>[] = [];
  const devices = [new Device(server.address), new Device(server.address)];

  async function answer(device: Device) {
    const account = accountOn(device);
    if (!account) return;
    const [id, score, mode] = [oneOf(EXERCISE_IDS), below(1000), oneOf(LEARNING_MODES)];
    await device.answer(id, score, mode);
    expect(device.actor.getSnapshot().context.error).toBeNull();
    newest[account][mode][id] = score;
  }
  const inBackground = (work: Promise<void>) => void inTransit.push(work.catch(() => {}));
  const moves: [weight: number, move: (device: Device) => unknown][] = [
    [10, answer],
    [4, (device) => inBackground(device.data.uploadPendingProgressNow())],
    [4, (device) => inBackground(device.data.syncProgressDownstream())],
    [2, () => delay(below(20))],
    [2, (device) => Object.assign(device.navigator, { onLine: below(3) > 0 })],
    [2, (device) => switchAccount(device, oneOf(ACCOUNTS))],
    [1, (device) => device.restart()],
  ];
  const weighted = moves.flatMap(([weight, move]) => Array.from({ length: weight }, () => move));

  try {
    for (const account of ACCOUNTS) await resetOnServer(server, tokens[account]);
    for (const [index, device] of devices.entries()) {
      await device.signIn(ACCOUNTS[index] ?? "learner");
      await device.upload();
      device.network = faultyNetwork(seed * 2 + index, inTransit);
    }
    for (let step = 0; step < STEPS; step++) await oneOf(weighted)(oneOf(devices));

    for (const device of devices)
      Object.assign(device, { network: SOUND_NETWORK }).navigator.onLine = true;
    await Promise.all(inTransit);
    for (const account of ACCOUNTS) {
      await bringTogether(devices, account);
      for (const mode of LEARNING_MODES) {
        const scores = newest[account][mode];
        const total = Object.values(scores).reduce((sum, score) => sum + score, 0);
        const expected = { scores, total, completed: Object.keys(scores).length };
        const where = `seed ${seed}, ${account}, ${mode}`;
        expect(await resultsOnServer(server, tokens[account], mode), where).toEqual(expected);
        for (const device of devices) expect(await device.results(mode), where).toEqual(expected);
      }
    }
  } finally {
    for (const device of devices) device.kill();
  }
}

async function bringTogether(devices: Device[], account: Account): Promise<void> {
  for (const device of devices) {
    // A restart ends whatever the bad network left half done, a sign-in included.
    await device.restart();
    await switchAccount(device, account);
    await device.upload();
  }
  for (const device of devices) {
    // The first of these may only join a pull that began before the other device's upload.
    await device.sync();
    await device.sync();
  }
}

async function resetOnServer(server: LocalServer, token: string): Promise<void> {
  const details = [{ id: COURSE_ID, type: "COURSE_RESET", timestamp: nextMoment() }];
  await server.call("POST", "/user-progress-actions/sync", {
    token,
    body: { courseId: COURSE_ID, mode: "learn", details },
  });
}

async function resultsOnServer(server: LocalServer, token: string, mode: LearningMode) {
  const path = `/user-progress-stats/get/${COURSE_ID}?version=0&mode=${mode}`;
  const { data } = await server.call<{ data?: ProgressStats }>("GET", path, { token });
  return {
    scores: await scoresOnServer(server, token, mode),
    total: data?.course.currentScore ?? 0,
    completed: data?.course.exercisesCompleted ?? 0,
  };
}

/** Runs the seeds one after the other on one server. */
export async function runSeeds(server: LocalServer, seeds: number[]): Promise<void> {
  const tokens = {
    learner: await server.tokenFor("learner"),
    creator: await server.tokenFor("creator"),
  };
  for (const seed of seeds) await randomRun(server, tokens, seed);
}
