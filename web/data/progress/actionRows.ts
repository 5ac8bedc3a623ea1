import { type ActionKey, appDatabase } from "@/data/database/appDatabase";
import type { ProgressScope } from "@/data/database/syncVersions";
import type { ProgressAction } from "@/data/records/progress";
import type { UserId } from "@/data/records/user";
import { actionsInScope, forgetActions, rememberActions } from "./actionCache";

// The table's key holds no user, so two accounts on one machine compete for the same row. The
// signed-in one gets it; the other's action is parked in the meta table until its owner returns.
// Everything here runs inside `changeLearnerData`.

const { userProgressActionsByMode: table, meta } = appDatabase;

export const actionKey = ({ id, type, mode }: ProgressAction): ActionKey => [id, type, mode];

const parkingPrefix = (userId: UserId) => `parkedAction:${userId}:`;
const parkingKey = (action: ProgressAction) =>
  parkingPrefix(action.userId) + actionKey(action).join(":");

function park(actions: ProgressAction[]) {
  forgetActions();
  return meta.bulkPut(actions.map((action) => ({ key: parkingKey(action), action })));
}

/** Stores the signed-in user's actions. */
export async function putProgressActions(actions: ProgressAction[]): Promise<void> {
  const occupants = await table.bulkGet(actions.map(actionKey));
  const displaced = occupants.flatMap((row, index) =>
    row && row.userId !== actions[index]?.userId ? row : [],
  );
  if (displaced.length > 0) await park(displaced);
  await table.bulkPut(actions);
  rememberActions(actions);
}

/** Stores an action whose owner may have signed out by now; returns the one that it replaces. */
export async function putOwnAction(action: ProgressAction): Promise<ProgressAction | undefined> {
  const occupant = await table.get(actionKey(action));
  const earlier =
    occupant?.userId === action.userId ? occupant : (await meta.get(parkingKey(action)))?.action;
  const ownerHasLeft = (await appDatabase.user.get(action.userId))?.isSessionActive === 0;
  if (ownerHasLeft && occupant?.userId !== action.userId) await park([action]);
  else await putProgressActions([action]);
  return earlier?.courseId === action.courseId ? earlier : undefined;
}

export async function restoreParkedActions(userId: UserId): Promise<void> {
  const parked = meta.where("key").startsWith(parkingPrefix(userId));
  const actions = (await parked.toArray()).flatMap((record) => record.action ?? []);
  await parked.delete();
  await putProgressActions(actions);
}

export async function deleteActions(actions: ProgressAction[]): Promise<void> {
  await table.bulkDelete(actions.map(actionKey));
  forgetActions();
}

export async function replaceCourseProgressActions(
  scope: ProgressScope,
  actions: ProgressAction[],
): Promise<void> {
  await actionsInScope(scope).delete();
  forgetActions();
  await putProgressActions(actions);
}
