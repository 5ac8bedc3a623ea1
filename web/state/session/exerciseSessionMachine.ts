import { type ActorRefFrom, assign, type SnapshotFrom, setup } from "xstate";
import type { ExerciseStatus } from "@/data/records/answer";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { LearningMode } from "@/data/records/learningMode";
import {
  afterAnswer,
  afterSkip,
  type ExerciseStatuses,
  freshStatus,
  type Submission,
} from "./exerciseStatus";
import { type SessionStats, sessionStatsOf } from "./sessionStats";

export interface SessionContext {
  mode: LearningMode;
  exercises: ExerciseStatuses;
  stats: SessionStats;
  currentExerciseId: string | null;
  sessionStatus: "active" | "paused" | "completed";
  /** The exercises whose progress was recorded before this session was restored. */
  persistedProgressIds: string[];
  startTime: number | null;
  endTime: number | null;
  lastPausedAt: number | null;
  totalPausedDuration: number;
}

type SessionEvent =
  | { type: "START_SESSION"; mode: LearningMode; exercises: readonly ExerciseRecord[] }
  | {
      type: "RESTORE_SESSION";
      mode: LearningMode;
      exercises: ExerciseStatuses;
      currentExerciseId: string | null;
      startTime?: number | null;
      totalPausedDuration?: number;
      persistedProgressIds?: string[];
    }
  | ({ type: "SUBMIT_ANSWER"; exerciseId: string } & Submission)
  | { type: "SKIP_EXERCISE"; exerciseId: string }
  | { type: "SHOW_ANSWER"; exerciseId: string }
  | { type: "CLEAR_ANSWER_FOR_RETRY"; exerciseId: string }
  | { type: "JUMP_TO_EXERCISE"; exerciseId: string }
  | { type: "START_ACTION_EXERCISE"; exerciseId: string; mode: "guided" | "flight" }
  | { type: "FINISH_SESSION" | "PAUSE_SESSION" | "RESUME_SESSION" | "RESET_SESSION" };

export const INITIAL_CONTEXT: SessionContext = {
  mode: "learn",
  exercises: {},
  stats: sessionStatsOf({}),
  currentExerciseId: null,
  sessionStatus: "active",
  persistedProgressIds: [],
  startTime: null,
  endTime: null,
  lastPausedAt: null,
  totalPausedDuration: 0,
};

const withStats = (exercises: ExerciseStatuses) => ({
  exercises,
  stats: sessionStatsOf(exercises),
});

interface ExerciseStep {
  context: SessionContext;
  event: { exerciseId: string };
}

function changeStatus(
  { context, event }: ExerciseStep,
  change: (status: ExerciseStatus) => ExerciseStatus,
): Partial<SessionContext> {
  const status = context.exercises[event.exerciseId];
  return status ? withStats({ ...context.exercises, [event.exerciseId]: change(status) }) : {};
}

function jumpToExercise({ context, event }: ExerciseStep): Partial<SessionContext> {
  return context.exercises[event.exerciseId] ? { currentExerciseId: event.exerciseId } : {};
}

/** One attempt at a chapter's exercises. It records no progress: the senders of its events do. */
export const ExerciseSessionMachine = setup({
  types: { context: {} as SessionContext, events: {} as SessionEvent },
}).createMachine({
  id: "exerciseSession",
  context: INITIAL_CONTEXT,
  initial: "idle",
  on: { RESET_SESSION: { target: ".idle", actions: assign(() => INITIAL_CONTEXT) } },
  states: {
    idle: {
      on: {
        START_SESSION: {
          target: "active",
          actions: assign(({ event }) => ({
            ...withStats(
              Object.fromEntries(event.exercises.map((one) => [one.id, freshStatus(one)])),
            ),
            mode: event.mode,
            startTime: Date.now(),
          })),
        },
        RESTORE_SESSION: {
          target: "active",
          actions: assign(({ event }) => ({
            ...withStats(event.exercises),
            mode: event.mode,
            currentExerciseId: event.currentExerciseId,
            persistedProgressIds: event.persistedProgressIds ?? [],
            startTime: event.startTime ?? Date.now(),
            totalPausedDuration: event.totalPausedDuration ?? 0,
          })),
        },
      },
    },
    active: {
      entry: assign({ sessionStatus: "active" }),
      on: {
        SUBMIT_ANSWER: {
          actions: assign((step) =>
            changeStatus(step, (status) => afterAnswer(status, step.context.mode, step.event)),
          ),
        },
        SKIP_EXERCISE: { actions: assign((step) => changeStatus(step, afterSkip)) },
        SHOW_ANSWER: {
          actions: assign((step) => changeStatus(step, (one) => ({ ...one, showAnswer: true }))),
        },
        CLEAR_ANSWER_FOR_RETRY: {
          actions: assign((step) => changeStatus(step, (one) => ({ ...one, userAnswer: null }))),
        },
        JUMP_TO_EXERCISE: { actions: assign((step) => jumpToExercise(step)) },
        PAUSE_SESSION: "paused",
        FINISH_SESSION: "completed",
      },
    },
    paused: {
      entry: assign({ sessionStatus: "paused", lastPausedAt: () => Date.now() }),
      on: {
        RESUME_SESSION: {
          target: "active",
          actions: assign(({ context: { totalPausedDuration, lastPausedAt } }) => ({
            totalPausedDuration:
              totalPausedDuration + (lastPausedAt === null ? 0 : Date.now() - lastPausedAt),
            lastPausedAt: null,
          })),
        },
      },
    },
    completed: {
      entry: assign({ sessionStatus: "completed", endTime: () => Date.now() }),
      on: {
        RESUME_SESSION: "active",
        JUMP_TO_EXERCISE: { actions: assign((step) => jumpToExercise(step)) },
      },
    },
  },
});

export type SessionService = ActorRefFrom<typeof ExerciseSessionMachine>;
export type SessionState = SnapshotFrom<typeof ExerciseSessionMachine>;
