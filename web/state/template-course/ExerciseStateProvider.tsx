import { createMachineProvider } from "@/state/machine-provider/createMachineProvider";
import { ExerciseState } from "./exerciseStateMachine";

const { Provider, useMachine } = createMachineProvider({
  machine: ExerciseState,
  name: "ExerciseStateProvider",
  missingMessage: "useExerciseState must be used within a ExerciseStateProvider",
});

export const ExerciseStateProvider = Provider;

/** The running machine (`context`), its snapshot, and whether it holds the given exercise. */
export function useExerciseState({ currentExerciseId }: { currentExerciseId?: string } = {}) {
  const [exerciseState, context] = useMachine();
  const isStateSynchronized = exerciseState.context.currentExercise?.id === currentExerciseId;
  return { context, exerciseState, isStateSynchronized };
}
