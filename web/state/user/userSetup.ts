import { assertEvent, assign, enqueueActions, raise, setup } from "xstate";
import { ErrorMessages, messageOf } from "@/data/errors/errorMessages";
import type { ActionOutcome, UserContext, UserEvent, UserWrite } from "./userContext";
import { type StoredAction, storeQueuedWrites, userRoutines } from "./userRoutines";

export const SIGNED_OUT: UserContext = {
  user: null,
  error: null,
  progress: null,
  loginMethod: null,
  currentWrite: null,
  pendingUserActions: [],
};

/** The result of `addUserAction`, from the event that reports it. */
export const storedActionOf = (event: object) => (event as { output: StoredAction }).output;

const failureOf = (event: object) => messageOf("error" in event ? event.error : undefined);

function outcomesOf(writes: (UserWrite | null)[], error?: string): ActionOutcome[] {
  return writes.flatMap((write): ActionOutcome[] => {
    if (write?.type !== "ADD_USER_ACTION") return [];
    const { action } = write;
    return [error ? { type: "ACTION_FAILED", action, error } : { type: "ACTION_STORED", action }];
  });
}

export const userSetup = setup({
  types: {} as {
    context: UserContext;
    events: UserEvent | { type: "NEXT_WRITE" };
    emitted: ActionOutcome;
  },
  actors: userRoutines,
  guards: {
    actionIsNext: ({ context }) => context.pendingUserActions[0]?.type === "ADD_USER_ACTION",
    customDataIsNext: ({ context }) => context.pendingUserActions[0]?.type === "ADD_CUSTOM_DATA",
  },
  actions: {
    /** Only the event's type is logged: its payload may hold a password or the learner's answers. */
    logToConsole: ({ self, event }) => {
      console.log("CURRENT STATE (USM):", self.getSnapshot()?.value);
      console.log("EVENT FIRED (USM):", event.type);
    },

    clearCookie: () => {
      if (!globalThis.document) return;
      // biome-ignore lint/suspicious/noDocumentCookie: the Cookie Store API needs a secure origin.
      document.cookie = "token=; expires=Thu, 01 Jan 1970 00:00:00 UTC; path=/;";
    },

    failSignIn: assign(({ event }) => ({ ...SIGNED_OUT, error: failureOf(event) })),

    forgetUser: assign(SIGNED_OUT),

    queueWrite: enqueueActions(({ context, event, enqueue }) => {
      assertEvent(event, ["ADD_USER_ACTION", "ADD_CUSTOM_DATA"]);
      enqueue.assign({ pendingUserActions: [...context.pendingUserActions, event] });
      enqueue.raise({ type: "NEXT_WRITE" });
    }),

    refuseWrite: enqueueActions(({ event, enqueue }) => {
      assertEvent(event, ["ADD_USER_ACTION", "ADD_CUSTOM_DATA"]);
      for (const outcome of outcomesOf([event], ErrorMessages.PLEASE_LOG_IN)) enqueue.emit(outcome);
    }),

    startNextWrite: raise({ type: "NEXT_WRITE" }),

    takeNextWrite: assign(({ context: { pendingUserActions } }) => ({
      currentWrite: pendingUserActions[0] ?? null,
      pendingUserActions: pendingUserActions.slice(1),
    })),

    finishWrite: enqueueActions(({ context, enqueue }) => {
      for (const outcome of outcomesOf([context.currentWrite])) enqueue.emit(outcome);
      enqueue.assign({ currentWrite: null });
      enqueue.raise({ type: "NEXT_WRITE" });
    }),

    failWrite: enqueueActions(({ context, event, enqueue }) => {
      const error = failureOf(event);
      for (const outcome of outcomesOf([context.currentWrite], error)) enqueue.emit(outcome);
      enqueue.assign({ currentWrite: null, error });
      // The delay lets those who watch the state see the failure before the next write clears it.
      enqueue.raise({ type: "NEXT_WRITE" }, { delay: 0 });
    }),

    /** The writes are still stored, but the screens that wait for them must not carry on. */
    handOverWrites: enqueueActions(({ context, enqueue }) => {
      const unfinished = [context.currentWrite, ...context.pendingUserActions];
      for (const outcome of outcomesOf(unfinished, ErrorMessages.PLEASE_LOG_IN))
        enqueue.emit(outcome);
      enqueue(() => storeQueuedWrites(context));
      enqueue.assign({ currentWrite: null, pendingUserActions: [] });
    }),

    takeStoredAction: assign(({ context, event }) => {
      const { user, progress } = storedActionOf(event);
      return { user: user ?? context.user, progress, error: null };
    }),
  },
});
