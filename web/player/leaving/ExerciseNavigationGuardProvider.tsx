import {
  createContext,
  type ReactNode,
  useCallback,
  useContext,
  useEffect,
  useRef,
  useState,
} from "react";
import { type BlockerFunction, useBlocker } from "react-router";
import { focusQuestionCard } from "@/player/question/questionFocus";
import {
  clearCourseRedirectSuppression,
  consumeNavigationGuardBypass,
  suppressCourseRedirect,
} from "@/state/course/navigation/redirectSuppression";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { LeaveExerciseDialog } from "./LeaveExerciseDialog";

type Action = () => void;

interface NavigationGuard {
  /** The learner is being asked whether to leave. */
  isConfirming: boolean;
  registerSaveBeforeLeave(save: Action | null): void;
  /** Runs `leave` at once when nothing would be left unfinished, else after the learner agreed. */
  confirmBeforeLeave(leave: Action): void;
}

const GuardContext = createContext<NavigationGuard | null>(null);

/** Keeps the learner from leaving an unfinished session unasked, by whatever road. */
export function ExerciseNavigationGuardProvider({ children }: { children: ReactNode }) {
  const { sessionService, context } = useExerciseSession();
  const saveBeforeLeave = useRef<Action | null>(null);
  const [request, setRequest] = useState<{ leave: Action } | null>(null);

  const needsConfirmation = useCallback(() => {
    const session = sessionService.getSnapshot();
    if (session.matches("completed")) return false;
    return session.context.mode === "test" || saveBeforeLeave.current !== null;
  }, [sessionService]);

  const blocker = useBlocker(
    useCallback<BlockerFunction>(
      ({ currentLocation, nextLocation }) =>
        currentLocation.pathname !== nextLocation.pathname &&
        needsConfirmation() &&
        !consumeNavigationGuardBypass(),
      [needsConfirmation],
    ),
  );

  // A pass left over after leaving would let the next session be left without a word.
  useEffect(() => () => void requestAnimationFrame(clearCourseRedirectSuppression), []);

  const registerSaveBeforeLeave = useCallback((save: Action | null) => {
    saveBeforeLeave.current = save;
  }, []);

  const guard: NavigationGuard = {
    isConfirming: request !== null || blocker.state === "blocked",
    registerSaveBeforeLeave,
    confirmBeforeLeave: (leave) => (needsConfirmation() ? setRequest({ leave }) : leave()),
  };

  function stay() {
    clearCourseRedirectSuppression();
    setRequest(null);
    blocker.reset?.();
    focusQuestionCard();
  }

  function leave() {
    suppressCourseRedirect();
    if (context.mode !== "test") saveBeforeLeave.current?.();
    setRequest(null);
    (blocker.proceed ?? request?.leave)?.();
  }

  return (
    <GuardContext value={guard}>
      {children}
      <LeaveExerciseDialog
        isOpen={guard.isConfirming}
        mode={context.mode}
        onStay={stay}
        onLeave={leave}
      />
    </GuardContext>
  );
}

export function useExerciseNavigationGuard(): NavigationGuard {
  const guard = useContext(GuardContext);
  if (!guard) {
    throw new Error(
      "useExerciseNavigationGuard must be used within ExerciseNavigationGuardProvider",
    );
  }
  return guard;
}
