import { type Announcement, enqueue, type Priority, withoutKey } from "./announcement";

export interface AnnouncementListener {
  deliver(item: Announcement): void;
  clear(coalesceKey: string): void;
}

/** Screen readers read out a page that has just loaded and drop polite messages meanwhile. */
const READY_DELAY_MS = 800;

const listeners = new Set<AnnouncementListener>();
let awaitingListener: Announcement[] = [];
let awaitingReady: Announcement[] = [];
let isReady = false;

/** Has the screen reader speak: polite messages in turn, assertive ones at once. */
export function announce(message: string, priority: Priority = "polite", onComplete?: () => void) {
  route({ message, priority, onComplete });
}

/** A polite message that replaces the unread one with the same key. */
export function announceCoalesced(coalesceKey: string, message: string): void {
  if (!coalesceKey.trim() || !message.trim()) return;
  awaitingListener = withoutKey(awaitingListener, coalesceKey);
  route({ message, priority: "polite", coalesceKey });
}

/** Withdraws the messages with this key, the one being read included. */
export function clearAnnouncement(coalesceKey: string): void {
  if (!coalesceKey.trim()) return;
  awaitingListener = withoutKey(awaitingListener, coalesceKey);
  awaitingReady = withoutKey(awaitingReady, coalesceKey);
  for (const listener of listeners) listener.clear(coalesceKey);
}

export function subscribeToAnnouncements(listener: AnnouncementListener): () => void {
  listeners.add(listener);
  for (const item of awaitingListener.splice(0)) route(item);
  return () => listeners.delete(listener);
}

function route(item: Announcement): void {
  if (listeners.size === 0) awaitingListener.push(item);
  else if (item.priority === "polite" && !isReady) enqueue(awaitingReady, item);
  else for (const listener of listeners) listener.deliver(item);
}

function startReadyDelay(): void {
  setTimeout(() => {
    isReady = true;
    for (const item of awaitingReady.splice(0)) route(item);
  }, READY_DELAY_MS);
}

if (typeof document !== "undefined") {
  if (document.readyState === "complete") startReadyDelay();
  else window.addEventListener("load", startReadyDelay, { once: true });
}
