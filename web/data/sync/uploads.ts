import { isOnline } from "@/data/browser/isOnline";
import { appDatabase } from "@/data/database/appDatabase";
import { setLearnSessionVersion } from "@/data/database/syncVersions";
import { learnSessionKey, learnSessionRowToDraft } from "@/data/drafts/learnSessionRows";
import { deleteActions } from "@/data/progress/actionRows";
import type { ChapterLearnSession } from "@/data/records/learnDraft";
import type { ProgressAction, ProgressStats } from "@/data/records/progress";
import type { SyncStatus } from "@/data/records/syncStatus";
import {
  type Caller,
  sendProgressActions,
  sendProgressStats,
  sendUserUpdates,
  syncLearnSessionToServer,
  uploadAttemptHistory,
} from "@/data/server/apiService";
import { getActiveUser } from "@/data/users/userRows";
import {
  actionOutbox,
  attemptOutbox,
  learnSessionOutbox,
  type Outbox,
  statsOutbox,
  userOutbox,
} from "./outbox";

let syncUnderway = false;

export function isUploading(): boolean {
  return syncUnderway;
}

/** Sends whatever the signed-in user has pending. Never fails. */
export async function uploadPendingProgressNow(): Promise<void> {
  await synchronizeUpstream();
}

/** One upload run, if `sessionId` is still the current one. Returns at once while another runs. */
export async function synchronizeUpstream(sessionId?: string): Promise<void> {
  if (!isOnline()) return console.warn("[TovaliDBSynchronizer] Offline, skipping synchronization");
  if (syncUnderway)
    return console.warn("[TovaliDBSynchronizer] Synchronization already in progress");
  syncUnderway = true;
  try {
    const user = await getActiveUser();
    if (user && (sessionId === undefined || sessionId === user.sessionId))
      await uploadEverything(user);
  } catch (error) {
    console.error("Error during synchronization:", error);
  } finally {
    syncUnderway = false;
  }
}

async function uploadEverything(user: Caller): Promise<void> {
  const outcomes = await Promise.allSettled([
    uploadProgress(user),
    syncPendingUsersUpstream(user),
    syncPendingLearnSessionsUpstream(user),
  ]);
  for (const outcome of outcomes) if (outcome.status === "rejected") throw outcome.reason;
}

/** A reset wipes the course on the server, so it must land before anything done after it. */
async function uploadProgress(user: Caller): Promise<void> {
  const pending = await actionOutbox.rowsOf(user.id);
  const resets = pending.filter((action) => action.type === "COURSE_RESET");
  const actions = pending.filter((action) => action.type !== "COURSE_RESET");
  const stats = await statsOutbox.rowsOf(user.id);
  if (!(await syncPendingActionsUpstream(user, resets, deleteActions))) return;
  await Promise.all([
    syncPendingActionsUpstream(user, actions),
    syncPendingStatsUpstream(user, stats),
    syncPendingAttemptHistoryUpstream(user),
  ]);
}

/** Whether the server took the rows. `whenAccepted` replaces marking them as synced. */
async function upload<Row extends { syncStatus?: SyncStatus }, Key>(
  what: string,
  outbox: Outbox<Row, Key>,
  rows: Row[],
  send: (rows: Row[]) => Promise<unknown>,
  whenAccepted?: (rows: Row[]) => Promise<unknown>,
): Promise<boolean> {
  if (rows.length === 0) return true;
  try {
    await send(rows);
  } catch (error) {
    console.error(`[TovaliDBSynchronizer] Error during ${what} synchronization:`, error);
    await outbox.settle(rows, "failed");
    return false;
  }
  await outbox.settle(rows, "synced", whenAccepted);
  return true;
}

function syncPendingActionsUpstream(
  user: Caller,
  actions: ProgressAction[],
  whenAccepted?: (rows: ProgressAction[]) => Promise<unknown>,
): Promise<boolean> {
  const send = (rows: ProgressAction[]) => sendProgressActions(user, rows);
  return upload("actions", actionOutbox, actions, send, whenAccepted);
}

function syncPendingStatsUpstream(user: Caller, stats: ProgressStats[]): Promise<boolean> {
  return upload("stats", statsOutbox, stats, (rows) => sendProgressStats(user, rows));
}

async function syncPendingUsersUpstream(user: Caller): Promise<void> {
  const rows = await userOutbox.rowsOf(user.id);
  await upload("users", userOutbox, rows, () => Promise.all(rows.map(sendUserUpdates)));
}

async function syncPendingLearnSessionsUpstream(user: Caller): Promise<void> {
  const rows = await learnSessionOutbox.rowsOf(user.id);
  try {
    for (const row of rows) await uploadLearnSession(user, row);
  } catch (error) {
    console.error("[TovaliDBSynchronizer] Error during learn session upstream sync:", error);
    await learnSessionOutbox.settle(rows, "failed");
  }
}

async function uploadLearnSession(user: Caller, row: ChapterLearnSession): Promise<void> {
  const { courseId, chapterId, pendingClear } = row;
  const change = pendingClear ? { clear: pendingClear } : { draft: learnSessionRowToDraft(row) };
  const { success, sessionVersion } = await syncLearnSessionToServer(user, {
    courseId,
    chapterId,
    ...change,
  });
  if (!success) return learnSessionOutbox.settle([row], "failed");
  const table = appDatabase.chapterLearnSessions;
  await learnSessionOutbox.settle([row], "synced", async (unchanged) => {
    if (pendingClear) await table.bulkDelete(unchanged.map(learnSessionKey));
    else await table.bulkPut(unchanged.map((synced) => ({ ...synced, sessionVersion })));
    if (typeof sessionVersion === "number") await setLearnSessionVersion(row, sessionVersion);
  });
}

async function syncPendingAttemptHistoryUpstream(user: Caller): Promise<void> {
  const entries = await attemptOutbox.rowsOf(user.id);
  if (entries.length === 0) return;
  const takenIds = await uploadAttemptHistory(user, entries).catch((error: unknown): string[] => {
    console.error("[TovaliDBSynchronizer] Attempt history upload failed:", error);
    return [];
  });
  const taken = new Set(takenIds);
  await attemptOutbox.settle(
    entries.filter((entry) => taken.has(entry.attemptId)),
    "synced",
  );
  await attemptOutbox.settle(
    entries.filter((entry) => !taken.has(entry.attemptId)),
    "failed",
  );
}
