import { dispatchDataEvent } from "@/data/browser/dataEvents";
import { isMobilePlatform } from "@/data/browser/isMobilePlatform";
import { isOnline } from "@/data/browser/isOnline";
import { syncCoursesFromAPIAfterLogin } from "@/data/courses/catalogGate";
import type { UserRecord } from "@/data/records/user";
import { SingleFlight } from "@/data/singleFlight";
import { syncProgressDownstream } from "./progressPull";
import { startSchedule, stopSyncing } from "./schedule";
import { isUploading, synchronizeUpstream, uploadPendingProgressNow } from "./uploads";
import { syncUserDownstream } from "./userPull";

const backgroundPulls = new SingleFlight<void>();

/** Starts the timers and a first upload, without waiting for it. */
export function startSyncing(sessionId: string | undefined): void {
  if (!sessionId) return;
  startSchedule({ upload: uploadPendingProgressNow, uploadAndPull, isUploading });
  void synchronizeUpstream(sessionId);
}

async function uploadAndPull(): Promise<void> {
  await uploadPendingProgressNow();
  // The request has logged a failure, and the next period tries again.
  await syncProgressDownstream().catch(() => {});
}

/** Pulls the user; the catalog and the progress follow in the background. */
export async function onLoginOrGetMe(): Promise<UserRecord> {
  const user = await syncUserDownstream();
  if (!isOnline()) return user;
  const catalog = isMobilePlatform() ? undefined : syncCoursesFromAPIAfterLogin();
  if (user.sessionId) scheduleBackgroundProgressSync(user.sessionId, catalog);
  return user;
}

/** Gives what is pending a last chance to reach the server. */
export async function onLogout(sessionId: string | undefined): Promise<void> {
  if (sessionId) await synchronizeUpstream(sessionId);
  stopSyncing();
}

function scheduleBackgroundProgressSync(sessionId: string, catalog?: Promise<void>): void {
  void backgroundPulls.run(() => pullInBackground(sessionId, catalog), sessionId);
}

async function pullInBackground(sessionId: string, catalog?: Promise<void>): Promise<void> {
  try {
    await synchronizeUpstream(sessionId);
    // Pulled answers are completed from their exercises, which a new device has yet to get.
    await catalog;
    await syncProgressDownstream();
    dispatchDataEvent("progress-synced");
  } catch (error) {
    console.warn("[TovaliDatabase] Background progress sync after login/getMe failed:", error);
  }
}
