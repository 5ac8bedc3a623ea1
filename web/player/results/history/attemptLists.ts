import { keptAttempts } from "@/data/attempts/attemptRows";
import { appDatabase } from "@/data/database/appDatabase";
import type { AttemptHistoryEntry, AttemptSnapshot } from "@/data/records/attempt";
import type { UserId } from "@/data/records/user";
import { isSpellingCourseAttempt } from "@/player/results/figures/attemptSnapshot";

type Entries = readonly AttemptHistoryEntry[];

export interface ChapterAttempts {
  /** Names the chapter and its module. */
  latest: AttemptSnapshot;
  /** Newest first. */
  attempts: AttemptHistoryEntry[];
}

const toTheSecond = ({ completedAt }: AttemptHistoryEntry) => completedAt.slice(0, 19);

function firstOfEachKey(entries: Entries, keyOf: (entry: AttemptHistoryEntry) => string) {
  const firsts = new Map<string, AttemptHistoryEntry>();
  for (const entry of entries) if (!firsts.has(keyOf(entry))) firsts.set(keyOf(entry), entry);
  return [...firsts.values()];
}

const newestFirst = (a: AttemptHistoryEntry, b: AttemptHistoryEntry) =>
  b.completedAt.localeCompare(a.completedAt);

/**
 * Newest first, with a spelling attempt that was saved twice within a second kept only once: the
 * earliest of the two, which is why the survivors are picked in an order of their own.
 */
export function dedupeAttemptHistory(entries: Entries): AttemptHistoryEntry[] {
  const earliestOfEachSecond = entries.toSorted(
    (a, b) =>
      toTheSecond(b).localeCompare(toTheSecond(a)) || a.completedAt.localeCompare(b.completedAt),
  );
  const survivors = firstOfEachKey(earliestOfEachSecond, (entry) =>
    isSpellingCourseAttempt(entry.snapshot)
      ? [entry.chapterId, entry.mode, toTheSecond(entry), entry.snapshot.scorePercentage].join("|")
      : entry.attemptId,
  );
  return survivors.sort(newestFirst);
}

/** By module title, then by chapter title. */
export function groupByChapter(newestFirst: Entries): ChapterAttempts[] {
  const compare = (a = "", b = "") => a.localeCompare(b);
  return firstOfEachKey(newestFirst, ({ chapterId }) => chapterId)
    .map(({ chapterId, snapshot }) => ({
      latest: snapshot,
      attempts: newestFirst.filter((entry) => entry.chapterId === chapterId),
    }))
    .sort(
      ({ latest: a }, { latest: b }) =>
        compare(a.moduleTitle, b.moduleTitle) || compare(a.chapterTitle, b.chapterTitle),
    );
}

/** Each course's newest attempt, the most recent course first. */
export async function loadLatestAttempts(userId: UserId): Promise<AttemptHistoryEntry[]> {
  const entries = await appDatabase.attemptHistory.where({ userId }).sortBy("completedAt");
  return firstOfEachKey(entries.reverse(), ({ courseId }) => courseId);
}

/** Also removes the duplicates that it leaves out. */
export async function loadCourseAttempts(
  userId: UserId,
  courseId: string,
): Promise<AttemptHistoryEntry[]> {
  const table = appDatabase.attemptHistory;
  const entries = await table.where("[userId+courseId]").equals([userId, courseId]).toArray();
  const kept = dedupeAttemptHistory(entries);
  const dropped = entries.filter((entry) => !kept.includes(entry));
  await table.bulkDelete(dropped.map(({ attemptId }) => attemptId));
  return keptAttempts(kept);
}

/** The attempt with that id, if it is this user's. */
export async function loadOwnAttempt(
  userId: UserId,
  attemptId: string,
): Promise<AttemptHistoryEntry[]> {
  const entry = await appDatabase.attemptHistory.get(attemptId);
  return entry?.userId === userId ? [entry] : [];
}
