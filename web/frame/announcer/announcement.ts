export type Priority = "polite" | "assertive";

export interface Announcement {
  message: string;
  priority: Priority;
  /** Called once the message has had its reading time. */
  onComplete?: () => void;
  /** At most one message per key waits to be read. */
  coalesceKey?: string;
}

/** Adds an announcement to a waiting list, in the place of the one with the same key if any. */
export function enqueue(list: Announcement[], item: Announcement): void {
  const index = item.coalesceKey
    ? list.findIndex((waiting) => waiting.coalesceKey === item.coalesceKey)
    : -1;
  list[index < 0 ? list.length : index] = item;
}

export function withoutKey(list: Announcement[], key: string): Announcement[] {
  return list.filter((waiting) => waiting.coalesceKey !== key);
}
