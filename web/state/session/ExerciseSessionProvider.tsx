import { useActor } from "@xstate/react";
import { createContext, type ReactNode, useContext, useMemo } from "react";
import {
  ExerciseSessionMachine,
  type SessionService,
  type SessionState,
} from "./exerciseSessionMachine";

interface ExerciseSessionValue {
  exerciseSessionState: SessionState;
  exerciseSessionService: SessionService;
}

const ExerciseSessionContext = createContext<ExerciseSessionValue | null>(null);

export function ExerciseSessionProvider({ children }: { children: ReactNode }) {
  const [exerciseSessionState, , exerciseSessionService] = useActor(ExerciseSessionMachine);
  const value = useMemo(
    () => ({ exerciseSessionState, exerciseSessionService }),
    [exerciseSessionState, exerciseSessionService],
  );
  return <ExerciseSessionContext value={value}>{children}</ExerciseSessionContext>;
}

export function useExerciseSessionContext(): ExerciseSessionValue {
  const value = useContext(ExerciseSessionContext);
  if (!value) {
    throw new Error("useExerciseSessionContext must be used within a ExerciseSessionProvider");
  }
  return value;
}
