import type { ExerciseRecord } from "@/data/records/exercise";
import { useExerciseSessionContext } from "./ExerciseSessionProvider";

/** The running session. Its clock is `useElapsedTime`, so that a tick redraws nothing else. */
export function useExerciseSession() {
  const { exerciseSessionState: sessionState, exerciseSessionService: sessionService } =
    useExerciseSessionContext();
  const { context } = sessionState;
  return {
    sessionState,
    sessionService,
    context,
    isSessionActive: sessionState.matches("active"),
    isSessionPaused: sessionState.matches("paused"),
    isSessionCompleted: sessionState.matches("completed"),
    pauseSession: () => sessionService.send({ type: "PAUSE_SESSION" }),
    resumeSession: () => sessionService.send({ type: "RESUME_SESSION" }),
    resetSession: () => sessionService.send({ type: "RESET_SESSION" }),
    getExercisesWithDetails: (exercises: readonly ExerciseRecord[]) =>
      exercises.map((exercise) => ({ exercise, status: context.exercises[exercise.id] })),
  };
}
