import { isDesktopShell } from "@/bridge/host";
import { platform } from "@/bridge/os";
import { localStore, readJson } from "@/data/browser/browserStorage";
import { newUuid } from "@/data/ids/newUuid";
import { isPreviewActive } from "@/data/preview/previewFlag";
import type { UserId } from "@/data/records/user";
import { SerialQueue } from "@/data/serialQueue";
import { makeRequest } from "@/data/server/makeRequest";
import { isCreatorPath } from "@/data/users/roles";
import { getActiveUser, signedInUserId } from "@/data/users/userRows";
import type { LearningEvent } from "./learningEvent";

interface QueuedEvent extends Omit<LearningEvent, "occurredAt"> {
  clientEventId: string;
  occurredAt: string;
  platform: string;
  /** Stays on this machine: the event is sent only while this user is signed in. */
  ownerId: UserId;
}

/** How long closing the window or signing out waits for the last sends. */
export const CLOSE_FLUSH_LIMIT_MS = 3000;

const STORAGE_KEY = "tovali.learningEvents.pending";
const BATCH_SIZE = 500;
const QUEUE_CAP = 2000;
const KEPT_AT_CAP = 1000;
const FLUSH_DELAY_MS = 5000;
const FIRST_RETRY_MS = 30_000;
const LONGEST_RETRY_MS = 300_000;
const ID_LIMITS = [
  ["courseId", 64],
  ["chapterId", 128],
  ["itemId", 128],
] as const;
const PLATFORMS = ["windows", "macos", "linux", "android", "ios"];

/** A timer that sends when it fires; arming it again meanwhile changes nothing. */
class SendTimer {
  #handle: ReturnType<typeof setTimeout> | undefined;

  /** Whether this call armed it. */
  arm(delayMs: number): boolean {
    if (this.#handle !== undefined) return false;
    this.#handle = setTimeout(() => {
      this.#handle = undefined;
      void sendPendingLearningEvents();
    }, delayMs);
    return true;
  }

  cancel(): void {
    clearTimeout(this.#handle);
    this.#handle = undefined;
  }
}

const flushTimer = new SendTimer();
const retryTimer = new SendTimer();
const sends = new SerialQueue();
let retryDelayMs = FIRST_RETRY_MS;
let queue: QueuedEvent[] | undefined;

function queuedEvents(): QueuedEvent[] {
  if (!queue) {
    const stored = readJson(localStore, STORAGE_KEY);
    const events: (QueuedEvent | null)[] = Array.isArray(stored) ? stored : [];
    queue = events
      .flatMap((event) => (event?.ownerId === undefined ? [] : event))
      .slice(0, QUEUE_CAP);
  }
  return queue;
}

function replaceQueue(events: QueuedEvent[]): void {
  queue = events;
  localStore.write(STORAGE_KEY, JSON.stringify(events));
}

/** Queues the event for the signed-in user; nothing is recorded of a creator's own work. */
export function trackLearningEvent({ occurredAt, ...fields }: LearningEvent): void {
  const ownerId = signedInUserId();
  if (ownerId === undefined || isPreviewActive() || isOnCreatorScreen()) return;
  const event: QueuedEvent = {
    ...fields,
    clientEventId: newUuid(),
    occurredAt: occurredAt?.toJSON() ?? new Date().toISOString(),
    platform: platformName(),
    ownerId,
  };
  for (const [field, limit] of ID_LIMITS) {
    if ((event[field]?.length ?? 0) > limit) delete event[field];
  }
  const earlier = queuedEvents();
  replaceQueue([...(earlier.length >= QUEUE_CAP ? earlier.slice(-KEPT_AT_CAP) : earlier), event]);
  flushTimer.arm(FLUSH_DELAY_MS);
}

function isOnCreatorScreen(): boolean {
  const { hash = "", pathname = "" } = globalThis.location ?? {};
  return isCreatorPath(hash.replace(/^#|\?.*/g, "")) || isCreatorPath(pathname);
}

function platformName(): string {
  if (!isDesktopShell()) return "web";
  return PLATFORMS.find((name) => name === platform()) ?? "unknown";
}

/** Sends one batch, after any send in progress. Never fails: the batch is tried again later. */
export function sendPendingLearningEvents(): Promise<void> {
  return sends.run(sendBatch).catch(() => {
    if (retryTimer.arm(retryDelayMs)) retryDelayMs = Math.min(retryDelayMs * 2, LONGEST_RETRY_MS);
  });
}

async function sendBatch(): Promise<void> {
  if (queuedEvents().length === 0) return;
  const userId = (await getActiveUser())?.id;
  const ownEvents = () => queuedEvents().filter((event) => event.ownerId === userId);
  const events = ownEvents()
    .slice(0, BATCH_SIZE)
    .map(({ ownerId: _, ...event }) => event);
  if (events.length === 0) return;
  await makeRequest({
    url: "/learner/events",
    method: "POST",
    data: { events },
    requiresAuth: true,
    onBehalfOf: userId,
  });
  const sent = new Set(events.map((event) => event.clientEventId));
  replaceQueue(queuedEvents().filter((event) => !sent.has(event.clientEventId)));
  retryTimer.cancel();
  retryDelayMs = FIRST_RETRY_MS;
  if (ownEvents().length > 0) flushTimer.arm(FLUSH_DELAY_MS);
}

/** Sends now, but waits no longer than the limit; a slow send goes on in the background. */
export function flushLearningEvents(limitMs = CLOSE_FLUSH_LIMIT_MS): Promise<void> {
  flushTimer.cancel();
  return new Promise((resolve) => {
    const limit = setTimeout(resolve, limitMs);
    void sendPendingLearningEvents().then(() => {
      clearTimeout(limit);
      resolve();
    });
  });
}

function sendWhenBackOnline(): void {
  retryTimer.cancel();
  retryDelayMs = FIRST_RETRY_MS;
  void sendPendingLearningEvents();
}

function sendWhenHidden(): void {
  if (document.visibilityState === "hidden") void sendPendingLearningEvents();
}

/** Calling it again changes nothing. */
export function installLearningEventListeners(): void {
  window.addEventListener("online", sendWhenBackOnline);
  document.addEventListener("visibilitychange", sendWhenHidden);
}
