import type { AnnouncementListener } from "./announce";
import { type Announcement, enqueue, withoutKey } from "./announcement";

const MS_PER_CHARACTER = 90;
const MIN_READING_MS = 1200;
const MAX_READING_MS = 8000;
const SHOWN_MS = 5000;

function readingTime(message: string): number {
  const time = message.trim().length * MS_PER_CHARACTER;
  return Math.min(Math.max(time, MIN_READING_MS), MAX_READING_MS);
}

function complete(item: Announcement): void {
  try {
    item.onComplete?.();
  } catch {
    // One screen's faulty callback must not silence the messages after it.
  }
}

function createRegion(element: HTMLElement) {
  let frame = 0;
  let timers: number[] = [];

  function empty() {
    cancelAnimationFrame(frame);
    for (const timer of timers) clearTimeout(timer);
    element.textContent = "";
  }

  /** Empties the region a frame before writing, so that a repeated message is read again. */
  function show(message: string, shownMs: number, onRead: () => void) {
    empty();
    frame = requestAnimationFrame(() => {
      element.textContent = message;
      timers = [
        window.setTimeout(() => element.replaceChildren(), shownMs),
        window.setTimeout(onRead, readingTime(message)),
      ];
    });
  }

  return { empty, show };
}

/** Writes announcements into the two live regions, giving each polite one time to be read. */
export function driveLiveRegions(
  politeElement: HTMLElement,
  assertiveElement: HTMLElement,
): AnnouncementListener & { stop(): void } {
  const polite = createRegion(politeElement);
  const assertive = createRegion(assertiveElement);
  let queue: Announcement[] = [];
  let reading: Announcement | undefined;

  function readNext() {
    const item = reading ? undefined : queue.shift();
    if (!item) return;
    reading = item;
    polite.show(item.message, Math.max(SHOWN_MS, readingTime(item.message)), () => {
      reading = undefined;
      complete(item);
      readNext();
    });
  }

  return {
    deliver(item) {
      if (item.priority === "assertive") {
        assertive.show(item.message, SHOWN_MS, () => complete(item));
      } else {
        enqueue(queue, item);
        readNext();
      }
    },
    clear(coalesceKey) {
      queue = withoutKey(queue, coalesceKey);
      if (reading?.coalesceKey !== coalesceKey) return;
      reading = undefined;
      polite.empty();
      readNext();
    },
    stop() {
      polite.empty();
      assertive.empty();
    },
  };
}
