import { isOnline } from "@/data/browser/isOnline";
import type { AttemptSnapshot } from "@/data/records/attempt";
import { synchronizeUpstream } from "@/data/sync/uploads";
import { putAttemptHistory } from "./attemptRows";

/** Stores a finished attempt and starts its upload, without waiting for that. */
export async function saveAttemptHistory(
  snapshot: AttemptSnapshot,
  sessionId?: string,
): Promise<void> {
  const { attemptId, userId, courseId, chapterId, mode, completedAt } = snapshot;
  await putAttemptHistory({
    attemptId,
    userId,
    courseId,
    chapterId,
    mode,
    completedAt,
    updatedAt: completedAt,
    snapshot,
  });
  if (sessionId && isOnline()) void synchronizeUpstream(sessionId);
}
