import { appDatabase } from "@/data/database/appDatabase";
import { ErrorMessages } from "@/data/errors/errorMessages";
import type { UserId, UserRecord } from "@/data/records/user";
import { editUser, getUser } from "@/data/users/userRows";
import type { UserActor } from "@/state/user/userMachine";

/**
 * Changes the user's record, for the synchroniser to upload later. It starts from what is stored
 * now, since the screen's copy may be older and would undo whatever has been written since.
 */
export async function storeProfileChange(
  userActor: UserActor,
  userId: UserId,
  change: (stored: UserRecord) => UserRecord,
): Promise<void> {
  const user = await appDatabase.changeLearnerData(async () => {
    const stored = await getUser(userId);
    if (!stored) throw new Error(ErrorMessages.USER_NOT_FOUND);
    return editUser(userId, change(stored));
  });
  userActor.send({ type: "UPDATE_USER", user });
}
