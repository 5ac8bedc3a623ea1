import { type Actor, assertEvent, assign, type SnapshotFrom } from "xstate";
import { ErrorMessages } from "@/data/errors/errorMessages";
import type { ProgressStats, UserProgress } from "@/data/records/progress";
import type { UserContext, UserWrite } from "./userContext";
import { SIGNED_OUT, storedActionOf, userSetup } from "./userSetup";

function withStats(progress: UserProgress | null, stats: ProgressStats): UserProgress | null {
  return progress && { ...progress, [stats.mode === "test" ? "testStats" : "stats"]: stats };
}

function currentWrite<Type extends UserWrite["type"]>(
  { currentWrite: write }: UserContext,
  type: Type,
) {
  if (write?.type !== type) throw new Error(`No ${type} is being stored`);
  return write as Extract<UserWrite, { type: Type }>;
}

/** The events of every signed-in state. */
const signedIn = {
  ADD_USER_ACTION: { actions: ["logToConsole", "queueWrite"] },
  ADD_CUSTOM_DATA: { actions: ["logToConsole", "queueWrite"] },
} as const;

/** The events of the signed-in states in which no routine runs. */
const atRest = {
  ...signedIn,
  ENROLL_IN_COURSE: { target: "enrolling", actions: "logToConsole" },
  NEXT_WRITE: [
    { guard: "actionIsNext", target: "addingUserAction", actions: "takeNextWrite" },
    { guard: "customDataIsNext", target: "addingCustomData", actions: "takeNextWrite" },
  ],
} as const;

/** Who is signed in and their progress; the only road by which screens record progress. */
export const UserStateMachine = userSetup.createMachine({
  id: "user",
  context: SIGNED_OUT,
  initial: "unauthenticated",
  on: {
    LOGOUT: { target: ".logout", actions: "handOverWrites" },
    SESSION_EXPIRED: {
      target: ".unauthenticated",
      actions: ["handOverWrites", assign({ ...SIGNED_OUT, error: ErrorMessages.PLEASE_LOG_IN })],
    },
    UPDATE_USER: {
      guard: ({ context, event }) => context.user?.id === event.user.id,
      actions: assign({ user: ({ event }) => event.user }),
    },
    SET_PROGRESS: { actions: assign({ progress: ({ event }) => event.progress }) },
    ADD_USER_ACTION: { actions: "refuseWrite" },
  },
  states: {
    unauthenticated: {
      entry: "logToConsole",
      on: {
        LOGIN: {
          target: "logIn",
          actions: ["logToConsole", assign({ loginMethod: ({ event }) => event.data.loginMethod })],
        },
        AUTHENTICATE_USER: { target: "authenticating", actions: "logToConsole" },
      },
    },
    logIn: {
      invoke: {
        src: "loginUser",
        input: ({ event }) => {
          assertEvent(event, "LOGIN");
          return event.data;
        },
        onDone: {
          target: "authenticated",
          actions: assign(({ event }) => ({ ...event.output, error: null })),
        },
        onError: { target: "unauthenticated", actions: "failSignIn" },
      },
    },
    authenticating: {
      invoke: {
        src: "authenticateUser",
        onDone: {
          target: "authenticated",
          actions: assign(({ event }) => ({ ...event.output, error: null })),
        },
        onError: { target: "unauthenticated", actions: "failSignIn" },
      },
    },
    logout: {
      // A second sign-out would run on into whichever sign-in comes next.
      on: { LOGOUT: {} },
      invoke: {
        src: "logoutUser",
        onDone: { target: "unauthenticated", actions: ["forgetUser", "clearCookie"] },
        onError: { target: "unauthenticated", actions: ["forgetUser", "clearCookie"] },
      },
    },
    authenticated: { on: atRest },
    enrolling: {
      on: signedIn,
      invoke: {
        src: "enrollUserAndPopulateInitialProgress",
        input: ({ context, event }) => {
          assertEvent(event, "ENROLL_IN_COURSE");
          return { context, courseId: event.id };
        },
        onDone: {
          target: "enrolled",
          actions: [
            assign(({ context, event: { output } }) => ({
              user: output.user ?? context.user,
              progress: output.progress,
            })),
            "startNextWrite",
          ],
        },
        onError: { target: "authenticated", actions: [assign({ progress: null }), "failWrite"] },
      },
    },
    enrolled: { on: atRest },
    addingUserAction: {
      on: signedIn,
      invoke: {
        src: "addUserAction",
        input: ({ context }) => ({
          context,
          action: currentWrite(context, "ADD_USER_ACTION").action,
        }),
        onDone: [
          {
            guard: ({ event }) => event.output.consolidation !== undefined,
            target: "consolidatingScores",
            actions: "takeStoredAction",
          },
          {
            guard: ({ context }) =>
              currentWrite(context, "ADD_USER_ACTION").action.type === "COURSE_RESET",
            target: "authenticated",
            actions: ["takeStoredAction", "finishWrite"],
          },
          { target: "enrolled", actions: ["takeStoredAction", "finishWrite"] },
        ],
        onError: { target: "enrolled", actions: "failWrite" },
      },
    },
    consolidatingScores: {
      on: signedIn,
      invoke: {
        src: "consolidateScores",
        input: ({ event }) => {
          const { consolidation } = storedActionOf(event);
          if (!consolidation) throw new Error(ErrorMessages.INVALID_EXERCISE_DATA);
          return consolidation;
        },
        onDone: {
          target: "enrolled",
          actions: [
            assign({ progress: ({ context, event }) => withStats(context.progress, event.output) }),
            "finishWrite",
          ],
        },
        onError: { target: "enrolled", actions: "failWrite" },
      },
    },
    addingCustomData: {
      on: signedIn,
      invoke: {
        src: "addCustomData",
        input: ({ context }) => ({ context, write: currentWrite(context, "ADD_CUSTOM_DATA") }),
        onDone: {
          target: "enrolled",
          actions: [
            assign({ user: ({ context, event }) => event.output ?? context.user }),
            "finishWrite",
          ],
        },
        onError: { target: "enrolled", actions: "failWrite" },
      },
    },
  },
});

export type UserActor = Actor<typeof UserStateMachine>;
export type UserSnapshot = SnapshotFrom<typeof UserStateMachine>;
