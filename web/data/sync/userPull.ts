import { appDatabase } from "@/data/database/appDatabase";
import { ErrorMessages } from "@/data/errors/errorMessages";
import { awaitsUpload } from "@/data/records/syncStatus";
import type { UserRecord } from "@/data/records/user";
import { getMeFromServer } from "@/data/server/apiService";
import { SingleFlight } from "@/data/singleFlight";
import { withLocalEdits, withLocalProps } from "@/data/users/mergeServerUser";
import { addUser, getActiveUser, getUser, signedInUserId } from "@/data/users/userRows";
import { userOutbox } from "./outbox";

export const userPulls = new SingleFlight<UserRecord>();

/** Merges the server's record of the signed-in user with the local one; returns what is stored. */
export function syncUserDownstream(): Promise<UserRecord> {
  return userPulls.run(pullUser, signedInUserId());
}

async function pullUser(): Promise<UserRecord> {
  // Read while the server is asked: queued ahead of any write made during the wait, it still says
  // who was signed in when the pull began.
  const asked = getActiveUser();
  const uploadedMeanwhile = userOutbox.watchForUploads();
  const [askedFor, server] = await Promise.all([asked, getMeFromServer()]);
  return appDatabase.changeLearnerData(async () => {
    const local = await getActiveUser();
    // Storing the answer now would undo a sign-out, or replace the next user.
    if (local?.id !== askedFor?.id) throw new Error(ErrorMessages.USER_NOT_FOUND);
    if (typeof server === "string" || server?.id === undefined) {
      if (local) return local;
      throw new Error(ErrorMessages.NO_USER_IN_DB);
    }
    if (local?.id !== server.id) return storeSignedInUser(server);
    if (awaitsUpload(local) || uploadedMeanwhile()) {
      return addUser({
        ...withLocalEdits(server, local),
        sessionId: local.sessionId,
        isSessionActive: 1,
      });
    }
    if (isUpToDate(local, server)) return local;
    return addUser({ ...withLocalProps(server, local), isSessionActive: 1 });
  });
}

function isUpToDate(local: UserRecord, server: UserRecord): boolean {
  const changedAt = (user: UserRecord) => new Date(user.updated_at ?? 0).getTime();
  const product = (user: UserRecord) => JSON.stringify(user.customProps?.tovali ?? {});
  return (
    changedAt(server) <= changedAt(local) &&
    server.sessionId === local.sessionId &&
    product(server) === product(local)
  );
}

/** Makes the server's record the signed-in user, keeping local edits that it has not seen. */
export function storeSignedInUser(server: UserRecord): Promise<UserRecord> {
  return appDatabase.changeLearnerData(async () => {
    const local = await getUser(server.id);
    const merged = local && awaitsUpload(local) ? withLocalEdits(server, local) : server;
    return addUser({ ...merged, isSessionActive: 1 });
  });
}
