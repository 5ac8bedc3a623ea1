import { LEARNING_MODES, type LearningMode } from "@/data/records/learningMode";
import type { UserId } from "@/data/records/user";
import { appDatabase } from "./appDatabase";
import { META_PROGRESS_SYNC_PREFIX } from "./metaRecord";

// What this device already has of the server's data, so that a pull brings only what is newer.

/** One learner's progress in one course and mode. */
export interface ProgressScope {
  userId: UserId;
  courseId: string;
  mode: LearningMode;
}

export interface ChapterScope {
  userId: UserId;
  courseId: string;
  chapterId: string;
}

type ProgressVersions = Record<"actionsVersion" | "statsVersion", number>;

const { meta } = appDatabase;

const progressKey = ({ userId, courseId, mode }: ProgressScope) =>
  `${META_PROGRESS_SYNC_PREFIX}${userId}:${courseId}:${mode}`;
const learnSessionKey = ({ userId, courseId, chapterId }: ChapterScope) =>
  `learnSessionSync:${userId}:${courseId}:${chapterId}`;
const cursorKey = (userId: UserId) => `attemptHistorySync:${userId}`;

const numberOrZero = (value: unknown) => (typeof value === "number" ? value : 0);

export async function getProgressSyncVersions(scope: ProgressScope): Promise<ProgressVersions> {
  const record = await meta.get(progressKey(scope));
  return {
    actionsVersion: numberOrZero(record?.actionsVersion),
    statsVersion: numberOrZero(record?.statsVersion),
  };
}

export async function setProgressSyncVersions(
  scope: ProgressScope,
  versions: Partial<ProgressVersions>,
): Promise<void> {
  await meta.put({
    ...(await getProgressSyncVersions(scope)),
    ...versions,
    key: progressKey(scope),
  });
}

export function clearProgressSyncVersions(userId: UserId, courseId: string): Promise<void> {
  return meta.bulkDelete(LEARNING_MODES.map((mode) => progressKey({ userId, courseId, mode })));
}

export async function clearAllProgressSyncVersions(userId: UserId): Promise<void> {
  await meta.where("key").startsWith(`${META_PROGRESS_SYNC_PREFIX}${userId}:`).delete();
}

export async function resetAllStatsVersions(): Promise<void> {
  await meta.where("key").startsWith(META_PROGRESS_SYNC_PREFIX).modify({ statsVersion: 0 });
}

export async function getLearnSessionVersion(chapter: ChapterScope): Promise<number> {
  return numberOrZero((await meta.get(learnSessionKey(chapter)))?.sessionVersion);
}

export async function setLearnSessionVersion(
  chapter: ChapterScope,
  sessionVersion: number,
): Promise<void> {
  await meta.put({ key: learnSessionKey(chapter), sessionVersion });
}

export function clearLearnSessionVersion(chapter: ChapterScope): Promise<void> {
  return meta.delete(learnSessionKey(chapter));
}

export async function getAttemptHistoryCursor(userId: UserId): Promise<string | undefined> {
  const cursor = (await meta.get(cursorKey(userId)))?.cursor;
  return typeof cursor === "string" ? cursor : undefined;
}

export async function setAttemptHistoryCursor(userId: UserId, cursor: string): Promise<void> {
  await meta.put({ key: cursorKey(userId), cursor });
}
