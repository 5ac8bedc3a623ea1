import { assign, setup } from "xstate";
import type { StepAnswer, UserAnswer } from "@/data/records/answer";
import type { ExerciseRecord } from "@/data/records/exercise";

interface ExerciseStateContext {
  currentExercise: ExerciseRecord | null;
  started: boolean;
  completed: boolean;
  exerciseMode: string | null;
  /** The learner completed it now; false when the completion comes from earlier progress. */
  justCompleted: boolean;
  userAnswer: UserAnswer | null;
  userScore: number;
  userAnswerSteps: StepAnswer[] | undefined;
}

type ExerciseStateEvent =
  | { type: "RESET" }
  | { type: "LOAD_EXERCISE"; exercise: ExerciseRecord }
  | { type: "START_EXERCISE"; mode: "guided" | "flight" }
  | {
      type: "COMPLETE_EXERCISE";
      justCompleted?: boolean;
      userAnswer?: UserAnswer | null;
      userScore?: number;
      userAnswerSteps?: StepAnswer[] | null;
    };

const INITIAL_CONTEXT: ExerciseStateContext = {
  currentExercise: null,
  started: false,
  completed: false,
  exerciseMode: null,
  justCompleted: false,
  userAnswer: null,
  userScore: 0,
  userAnswerSteps: undefined,
};

/** Follows the one exercise that a template course's page shows. */
export const ExerciseState = setup({
  types: { context: {} as ExerciseStateContext, events: {} as ExerciseStateEvent },
  actions: {
    log: ({ event }, { from }: { from: string }) => {
      console.log("CURRENT STATE (ESM):", from);
      console.log("EVENT FIRED (ESM):", event);
    },
  },
}).createMachine({
  id: "exerciseState",
  context: INITIAL_CONTEXT,
  initial: "idle",
  on: { RESET: { target: ".idle", actions: assign(() => INITIAL_CONTEXT) } },
  states: {
    idle: {
      on: {
        LOAD_EXERCISE: {
          target: "ready",
          actions: [
            { type: "log", params: { from: "idle" } },
            assign(({ event }) => ({ currentExercise: event.exercise })),
          ],
        },
      },
    },
    ready: {
      on: {
        START_EXERCISE: {
          actions: [
            { type: "log", params: { from: "ready" } },
            assign(({ event }) => ({ started: true, exerciseMode: event.mode })),
          ],
        },
        COMPLETE_EXERCISE: {
          target: "completed",
          actions: [
            { type: "log", params: { from: "ready" } },
            assign(({ event }) => ({
              completed: true,
              justCompleted: event.justCompleted ?? false,
              userAnswer: event.userAnswer ?? null,
              userScore: event.userScore ?? 0,
              userAnswerSteps: event.userAnswerSteps ?? [],
            })),
          ],
        },
      },
    },
    completed: {},
  },
});
