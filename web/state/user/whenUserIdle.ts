import { waitFor } from "xstate";
import type { UserActor, UserSnapshot } from "./userMachine";

/** Whether no routine runs and nothing waits in the queue. */
function isUserIdle({ value, context }: UserSnapshot): boolean {
  const atRest = value === "unauthenticated" || value === "authenticated" || value === "enrolled";
  return atRest && context.pendingUserActions.length === 0;
}

/** Settles when everything sent so far is stored and counted, or has failed. */
export function whenUserIdle(actor: UserActor): Promise<UserSnapshot> {
  return waitFor(actor, isUserIdle);
}
