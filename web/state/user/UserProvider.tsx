import { useSelector } from "@xstate/react";
import { useEffect } from "react";
import { onDataEvent } from "@/data/browser/dataEvents";
import { ErrorMessages } from "@/data/errors/errorMessages";
import { loadUserProgress, mergeUserProgress } from "@/data/progress/userProgress";
import { setSessionExpiredHandler } from "@/data/server/sessionExpiry";
import { getUserRole } from "@/data/users/roles";
import { createMachineProvider } from "@/state/machine-provider/createMachineProvider";
import type { UserContext } from "./userContext";
import { type UserActor, type UserSnapshot, UserStateMachine } from "./userMachine";
import { whenUserIdle } from "./whenUserIdle";

async function mergePulledProgress(actor: UserActor): Promise<void> {
  try {
    // The pull can end before the sign-in that started it has reached the machine.
    const { user } = (await whenUserIdle(actor)).context;
    const loaded = user && (await loadUserProgress(user.id));
    const { context } = actor.getSnapshot();
    if (!loaded || context.user?.id !== user?.id) return;
    actor.send({ type: "SET_PROGRESS", progress: mergeUserProgress(context.progress, loaded) });
  } catch (error) {
    console.warn("[progressSync] Could not load the synchronised progress:", error);
  }
}

function useDataLayerNotices(actor: UserActor): void {
  useEffect(() => {
    setSessionExpiredHandler((event) => actor.send(event));
    return () => setSessionExpiredHandler(null);
  }, [actor]);
  useEffect(() => onDataEvent("progress-synced", () => void mergePulledProgress(actor)), [actor]);
}

/** The user record and every action hold contact details or the session id. */
function contextForLog({ user, error, progress, loginMethod, pendingUserActions }: UserContext) {
  return {
    user: user && { id: user.id, role: getUserRole(user) },
    error,
    loginMethod,
    actions: progress?.actions.length ?? 0,
    pendingUserActions: pendingUserActions.length,
  };
}

const { Provider, useService, useMachine } = createMachineProvider({
  machine: UserStateMachine,
  name: "UserProvider",
  missingMessage: ErrorMessages.USE_USER_WITHOUT_PROVIDER,
  useAdditions: useDataLayerNotices,
  contextForLog,
});

export const UserProvider = Provider;

/** The running machine alone, for callers that only send to it. */
export const useUserService = useService;

/** Renders its caller only when the value changes; storing one answer takes several snapshots. */
export function useUserValue<Value>(select: (context: UserContext) => Value): Value {
  return useSelector(useService(), ({ context }) => select(context));
}

/** `context` is the running machine, which takes the events. */
export function useUser(): { context: UserActor; userState: UserSnapshot } {
  const [userState, context] = useMachine();
  return { context, userState };
}
