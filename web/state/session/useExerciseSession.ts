import { useExerciseSessionContext } from "./ExerciseSessionProvider";

/** The running session. Its clock is `useElapsedTime`, so that a tick redraws nothing else. */
export function useExerciseSession() {
  const { exerciseSessionState: sessionState, exerciseSessionService: sessionService } =
    useExerciseSessionContext();
  return {
    sessionState,
    sessionService,
    context: sessionState.context,
    isSessionActive: sessionState.matches("active"),
    resetSession: () => sessionService.send({ type: "RESET_SESSION" }),
  };
}
