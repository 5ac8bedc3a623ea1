import { appDatabase } from "@/data/database/appDatabase";
import {
  getProgressSyncVersions,
  type ProgressScope,
  setProgressSyncVersions,
} from "@/data/database/syncVersions";
import { actionsInScope } from "@/data/progress/actionCache";
import { replaceCourseProgressActions } from "@/data/progress/actionRows";
import { statsKey } from "@/data/progress/progressStats";
import { recounted } from "@/data/progress/totals";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { ProgressAction, ProgressStats } from "@/data/records/progress";
import {
  type Caller,
  getProgressActions,
  getProgressStats,
  type WireAction,
  type WireStats,
} from "@/data/server/apiService";
import { signedInUserId } from "@/data/users/userRows";
import { actionOutbox, statsOutbox } from "./outbox";
import { requestUpload } from "./schedule";

const statsTable = appDatabase.userProgressStatsByMode;

/** Checked again where an answer is stored, since the learner works on while it is under way. */
async function hasPendingRows(
  outbox: typeof actionOutbox | typeof statsOutbox,
  scope: ProgressScope,
): Promise<boolean> {
  return (await outbox.rowsOf(scope.userId)).some((row) => row.courseId === scope.courseId);
}

/** Whether the stored actions are now the server's. After a skip the version stays, to ask again. */
export async function syncActionsDownstream(user: Caller, scope: ProgressScope): Promise<boolean> {
  const uploadedMeanwhile = actionOutbox.watchForUploads();
  const { actionsVersion } = await getProgressSyncVersions(scope);
  const answer = await getProgressActions(user, scope.courseId, actionsVersion, scope.mode);
  if (!answer) return true;
  const actions = await toLocalActions(answer.data.details, scope);
  return appDatabase.changeLearnerData(async () => {
    if (signedInUserId() !== user.id || uploadedMeanwhile()) return false;
    if (await hasPendingRows(actionOutbox, scope)) return false;
    await replaceCourseProgressActions(scope, actions);
    await setProgressSyncVersions(scope, { actionsVersion: answer.progressVersion });
    const stats = await statsTable.get(statsKey(scope));
    if (stats) await correctTotals(stats, actions);
    return true;
  });
}

async function toLocalActions(
  entries: WireAction[],
  scope: ProgressScope,
): Promise<ProgressAction[]> {
  const stored = await appDatabase.exercises.bulkGet(
    entries.map((entry) => entry.data?.exercise?.id ?? entry.id),
  );
  return entries.map(({ data, ...entry }, index) => {
    const action: ProgressAction = {
      ...entry,
      ...scope,
      timestamp: new Date(entry.timestamp),
      syncStatus: "synced",
    };
    if (!data) return action;
    const { exercise, ...result } = data;
    if (!exercise) return { ...action, data: result };
    const record = stored[index] ?? unknownExercise(exercise.id);
    return {
      ...action,
      data: { ...result, exercise: { ...record, hierarchy: exercise.hierarchy } },
    };
  });
}

function unknownExercise(id: string): ExerciseRecord {
  return { id, question: "", data: { template: "", templateData: {} } };
}

/** Call it only after the scope's actions were pulled. */
export async function syncStatsDownstream(user: Caller, scope: ProgressScope): Promise<void> {
  const uploadedMeanwhile = statsOutbox.watchForUploads();
  const { statsVersion } = await getProgressSyncVersions(scope);
  const answer = await getProgressStats(user, scope.courseId, statsVersion, scope.mode);
  if (!answer) return;
  const stats = toLocalStats(answer.data, scope);
  await appDatabase.changeLearnerData(async () => {
    if (signedInUserId() !== user.id || uploadedMeanwhile()) return;
    if ((await hasPendingRows(statsOutbox, scope)) || (await hasPendingRows(actionOutbox, scope)))
      return;
    await statsTable.put(stats);
    await setProgressSyncVersions(scope, { statsVersion: answer.progressVersion });
    const actions = await actionsInScope(scope).toArray();
    if (actions.length > 0) await correctTotals(stats, actions);
  });
}

function toLocalStats(wire: WireStats, scope: ProgressScope): ProgressStats {
  const { course, modules, chapters, createdAt = Date.now(), updatedAt = createdAt } = wire;
  const times = { createdAt: new Date(createdAt), updatedAt: new Date(updatedAt) };
  return { ...scope, course, modules, chapters, ...times, syncStatus: "synced" };
}

/**
 * The server merges the answers of all devices but keeps only the totals that it got last. Where
 * the two disagree the answers are right, and the corrected totals go back to the server.
 */
async function correctTotals(stats: ProgressStats, actions: ProgressAction[]): Promise<void> {
  const counted = recounted(stats, actions);
  if (JSON.stringify(counted) === JSON.stringify(stats)) return;
  await statsTable.put({ ...counted, syncStatus: "pending" });
  requestUpload();
}
