import { useEffect, useReducer } from "react";
import { sessionElapsedMs } from "./sessionFigures";
import { useExerciseSession } from "./useExerciseSession";

const TICK_MS = 1000;

/** The session's working time in milliseconds; redraws its caller each second while it runs. */
export function useElapsedTime(): number {
  const { context, isSessionActive } = useExerciseSession();
  const [, tick] = useReducer((ticks: number) => ticks + 1, 0);

  useEffect(() => {
    if (!isSessionActive) return;
    const timer = setInterval(tick, TICK_MS);
    return () => clearInterval(timer);
  }, [isSessionActive]);

  return sessionElapsedMs(context);
}
