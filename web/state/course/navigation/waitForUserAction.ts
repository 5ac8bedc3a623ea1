import { ErrorMessages } from "@/data/errors/errorMessages";
import type { NewProgressAction } from "@/data/records/progress";
import type { UserActor } from "@/state/user/userMachine";

/**
 * Settles when the action, which must just have been sent, is stored or has failed, however many
 * others are queued before it.
 */
export function waitForUserAction(userMachine: UserActor, action: NewProgressAction) {
  return new Promise<void>((resolve, reject) => {
    const { currentWrite, pendingUserActions } = userMachine.getSnapshot().context;
    const wasAccepted = [currentWrite, ...pendingUserActions].some(
      (write) => write?.type === "ADD_USER_ACTION" && write.action === action,
    );
    if (!wasAccepted) return reject(new Error(ErrorMessages.PLEASE_LOG_IN));

    const subscription = userMachine.on("*", (outcome) => {
      if (outcome.action !== action) return;
      subscription.unsubscribe();
      if (outcome.type === "ACTION_STORED") resolve();
      else reject(new Error(outcome.error));
    });
  });
}
