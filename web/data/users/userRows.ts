import { appDatabase } from "@/data/database/appDatabase";
import { clearAllProgressSyncVersions } from "@/data/database/syncVersions";
import { restoreParkedActions } from "@/data/progress/actionRows";
import type { UserId, UserRecord } from "@/data/records/user";

const users = appDatabase.user;

let activeUserId: UserId | undefined;
let lastActiveUserId: UserId | undefined;

function noteActiveUser(id: UserId | undefined): void {
  activeUserId = id;
  lastActiveUserId = id ?? lastActiveUserId;
}

/** The signed-in user as last read or written, for code that cannot wait for the database. */
export function signedInUserId(): UserId | undefined {
  return activeUserId;
}

/** The same, but after a sign-out still the user who left: whose work the closing screens hold. */
export function mostRecentUserId(): UserId | undefined {
  return lastActiveUserId;
}

export function getUser(userId: UserId): Promise<UserRecord | undefined> {
  return users.get(userId);
}

export async function getActiveUser(): Promise<UserRecord | undefined> {
  const user = await users.where({ isSessionActive: 1 }).first();
  noteActiveUser(user?.id);
  return user;
}

/** Signs everyone out locally, without marking anything for upload. */
export async function deactivateUsers(): Promise<void> {
  await users.where({ isSessionActive: 1 }).modify({ isSessionActive: 0 });
  noteActiveUser(undefined);
}

/** Stores a record as the server sent it; stored fields that it lacks are kept. */
export function addUser(user: UserRecord): Promise<UserRecord> {
  return editUser(user.id, user, true);
}

/** Replaces the given top-level fields, and marks the row for upload unless `keepSyncStatus`. */
export function editUser(
  id: UserId,
  changes: Partial<UserRecord>,
  keepSyncStatus = false,
): Promise<UserRecord> {
  return appDatabase.changeLearnerData(async () => {
    const stored = await users.get(id);
    const user: UserRecord = { ...stored, ...changes, id };
    if (!keepSyncStatus) user.syncStatus = "pending";
    if (user.isSessionActive === 1 && stored?.isSessionActive !== 1) await switchAccount(id);
    await users.put(user);
    if (user.isSessionActive === 1) noteActiveUser(id);
    return user;
  });
}

export const markEmailVerified = (id: UserId) => editUser(id, { emailVerified: true }, true);
export const markPhoneVerified = (id: UserId) => editUser(id, { phoneVerified: true }, true);

/** Another account may have used the shared action rows since this one was last signed in. */
async function switchAccount(userId: UserId): Promise<void> {
  await deactivateUsers();
  await restoreParkedActions(userId);
  await clearAllProgressSyncVersions(userId);
}
