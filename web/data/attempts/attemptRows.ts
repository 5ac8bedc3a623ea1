import { dispatchDataEvent } from "@/data/browser/dataEvents";
import { appDatabase } from "@/data/database/appDatabase";
import { isPreviewActive } from "@/data/preview/previewFlag";
import type { AttemptHistoryEntry } from "@/data/records/attempt";
import { awaitsUpload } from "@/data/records/syncStatus";

const KEPT_PER_CHAPTER_AND_MODE = 3;

const table = appDatabase.attemptHistory;

/** Stores an attempt made here; the first write of an id wins. */
export async function putAttemptHistory(entry: AttemptHistoryEntry): Promise<void> {
  if (isPreviewActive(entry.courseId)) return;
  await storeAttempts([{ ...entry, syncStatus: entry.syncStatus ?? "pending" }], () => false);
}

/** Stores the server's attempts, except over those that it has not accepted yet. */
export function mergeAttemptHistory(entries: AttemptHistoryEntry[]): Promise<void> {
  return storeAttempts(
    entries.map((entry) => ({ ...entry, syncStatus: "synced" })),
    (stored) => stored.syncStatus === "synced",
  );
}

async function storeAttempts(
  entries: AttemptHistoryEntry[],
  mayReplace: (stored: AttemptHistoryEntry) => boolean,
): Promise<void> {
  let changed = false;
  await appDatabase.transaction("rw", table, async () => {
    for (const entry of entries) {
      const stored = await table.get(entry.attemptId);
      if (stored && !mayReplace(stored)) continue;
      await table.put(entry);
      await pruneAttemptHistoryGroup(entry);
      changed = true;
    }
  });
  if (changed) dispatchDataEvent("attempt-history-updated");
}

/** The attempts that the history holds: the three newest of each chapter and mode. */
export function keptAttempts(newestFirst: AttemptHistoryEntry[]): AttemptHistoryEntry[] {
  const counts = new Map<string, number>();
  return newestFirst.filter(({ chapterId, mode }) => {
    const count = (counts.get(`${mode}:${chapterId}`) ?? 0) + 1;
    counts.set(`${mode}:${chapterId}`, count);
    return count <= KEPT_PER_CHAPTER_AND_MODE;
  });
}

/** An older attempt goes only once the server has it. */
export async function pruneAttemptHistoryGroup({
  userId,
  courseId,
  chapterId,
  mode,
}: AttemptHistoryEntry): Promise<void> {
  const group = await table
    .where("[userId+courseId+chapterId+mode]")
    .equals([userId, courseId, chapterId, mode])
    .sortBy("completedAt");
  const surplus = group.slice(0, -KEPT_PER_CHAPTER_AND_MODE).filter((old) => !awaitsUpload(old));
  await table.bulkDelete(surplus.map((old) => old.attemptId));
}
