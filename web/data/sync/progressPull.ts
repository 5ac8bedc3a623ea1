import { mergeAttemptHistory } from "@/data/attempts/attemptRows";
import { isOnline } from "@/data/browser/isOnline";
import { appDatabase } from "@/data/database/appDatabase";
import { getAttemptHistoryCursor, setAttemptHistoryCursor } from "@/data/database/syncVersions";
import { LEARNING_MODES } from "@/data/records/learningMode";
import type { UserId, UserRecord } from "@/data/records/user";
import { SerialQueue } from "@/data/serialQueue";
import { type Caller, downloadAttemptHistory } from "@/data/server/apiService";
import { enrolledCourseIds } from "@/data/users/productProps";
import { getActiveUser, signedInUserId } from "@/data/users/userRows";
import { syncLearnSessionsDownstream } from "./learnSessionPull";
import { actionOutbox, statsOutbox } from "./outbox";
import { syncActionsDownstream, syncStatsDownstream } from "./scorePull";
import { userPulls } from "./userPull";

export interface PullOptions {
  /** None means all the courses that the user is enrolled in. */
  courseIds?: string[];
  includeLearnSessions?: boolean;
}

interface Pull {
  userId: UserId | undefined;
  courseIds: string[];
  done: Promise<void>;
}

const progressDownstreamChain = new SerialQueue();
let latest: Pull | undefined;

/** Pulls run one after the other; a request that the latest one covers only waits for it. */
export async function syncProgressDownstream(options: PullOptions = {}): Promise<void> {
  if (!isOnline()) return;
  const { courseIds = [], includeLearnSessions = true } = options;
  const userId = signedInUserId();
  if (latest && latest.userId === userId && coversAll(latest.courseIds, courseIds)) {
    return latest.done.catch(() => {});
  }
  const pull = {
    userId,
    courseIds,
    done: progressDownstreamChain.run(() => pullProgress(courseIds, includeLearnSessions)),
  };
  latest = pull;
  try {
    await pull.done;
  } finally {
    if (latest === pull) latest = undefined;
  }
}

function coversAll(covered: string[], requested: string[]): boolean {
  if (covered.length === 0) return true;
  return requested.length > 0 && requested.every((id) => covered.includes(id));
}

async function pullProgress(requested: string[], includeLearnSessions: boolean): Promise<void> {
  await userPulls.settled();
  const user = await getActiveUser();
  if (!user) return;
  const courseIds = requested.length > 0 ? requested : enrolledCourseIds(user);
  await pullScores(user, courseIds, requested);
  if (includeLearnSessions) {
    for (const courseId of courseIds) await syncLearnSessionsDownstream(user, courseId);
  }
  await syncAttemptHistoryDownstream(user);
}

/** Totals are checked against the answers, so they are pulled only where the answers were. */
async function pullScores(
  user: UserRecord,
  courseIds: string[],
  requested: string[],
): Promise<void> {
  async function isHeldBackBy(what: string, outbox: typeof actionOutbox | typeof statsOutbox) {
    const rows = await outbox.rowsOf(user.id);
    const held = rows.some((row) => requested.length === 0 || requested.includes(row.courseId));
    if (held) {
      console.warn(
        `[TovaliDBSynchronizer] There are pending ${what} that need to be synchronized upstream before syncing down`,
      );
    }
    return held;
  }

  if (await isHeldBackBy("actions", actionOutbox)) return;
  const pulled = [];
  for (const courseId of courseIds) {
    for (const mode of LEARNING_MODES) {
      const scope = { userId: user.id, courseId, mode };
      if (await syncActionsDownstream(user, scope)) pulled.push(scope);
    }
  }
  if (await isHeldBackBy("stats", statsOutbox)) return;
  for (const scope of pulled) await syncStatsDownstream(user, scope);
}

/** Until the server has heard of a reset, it still sends the attempts that the reset removed. */
async function isResetPending(user: Caller): Promise<boolean> {
  return (await actionOutbox.rowsOf(user.id)).some((action) => action.type === "COURSE_RESET");
}

async function syncAttemptHistoryDownstream(user: Caller): Promise<void> {
  try {
    if (await isResetPending(user)) return;
    const uploadedMeanwhile = actionOutbox.watchForUploads();
    const {
      success,
      data = [],
      cursor,
    } = await downloadAttemptHistory(user, await getAttemptHistoryCursor(user.id));
    if (!success) return;
    await appDatabase.changeLearnerData(async () => {
      // The answer may predate a reset that has reached the server since; the cursor stays.
      if (signedInUserId() !== user.id || uploadedMeanwhile() || (await isResetPending(user)))
        return;
      await mergeAttemptHistory(data.map((entry) => ({ ...entry, userId: user.id })));
      if (cursor) await setAttemptHistoryCursor(user.id, cursor);
    });
  } catch (error) {
    console.warn("[TovaliDBSynchronizer] Attempt history downstream sync skipped:", error);
  }
}
