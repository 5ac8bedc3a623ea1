import { useSelector } from "@xstate/react";
import { createContext, type ReactNode, useContext, useEffect, useMemo, useState } from "react";
import {
  type Actor,
  type AnyStateMachine,
  type ContextFrom,
  createActor,
  type SnapshotFrom,
} from "xstate";
import { catchOwnWindowErrors, observeMachine } from "./observeMachine";
import {
  type MachineProviderConfig,
  machineProviderConfig,
  makeProviderErrorHandler,
  type ProviderErrorHandler,
} from "./providerConfig";

export interface MachineProviderProps {
  children?: ReactNode;
  onError?: ProviderErrorHandler;
  config?: Partial<MachineProviderConfig>;
}

interface ProviderDefinition<Machine extends AnyStateMachine> {
  machine: Machine;
  name: string;
  /** What `useMachine` throws outside the provider. */
  missingMessage: string;
  /** A hook for the provider's own listeners. */
  useAdditions?(actor: Actor<Machine>): void;
  /** What the log may show of a context that holds personal data. */
  contextForLog?(context: ContextFrom<Machine>): unknown;
}

/** A provider that runs one machine, with logging and error routing, and the hook that reaches it. */
export function createMachineProvider<Machine extends AnyStateMachine>({
  machine,
  name,
  missingMessage,
  useAdditions = () => {},
  contextForLog = (context) => context,
}: ProviderDefinition<Machine>) {
  const ActorContext = createContext<Actor<Machine> | null>(null);

  function createOrReport(report: ProviderErrorHandler): Actor<Machine> {
    try {
      const actor = createActor<AnyStateMachine>(machine);
      const { status, error } = actor.getSnapshot();
      if (status === "error") throw error;
      return actor as Actor<Machine>;
    } catch (error) {
      report(error, "70016");
      throw error;
    }
  }

  function Provider({ children, onError, config: overrides }: MachineProviderProps) {
    const config = useMemo(
      () => ({ ...machineProviderConfig, errorSource: name, ...overrides }),
      [overrides],
    );
    const report = useMemo(() => onError ?? makeProviderErrorHandler(config), [onError, config]);
    const [actor] = useState(() => createOrReport(report));

    useEffect(() => {
      const running: Actor<AnyStateMachine> = actor;
      return observeMachine(actor, config, report, () =>
        contextForLog(running.getSnapshot().context),
      );
    }, [actor, config, report]);

    useEffect(
      () =>
        config.handleGlobalErrors ? catchOwnWindowErrors(config.errorSource, report) : undefined,
      [config, report],
    );

    // Never stopped: it lives as long as the page, and a stopped machine cannot start again.
    useEffect(() => void actor.start(), [actor]);

    useAdditions(actor);
    return <ActorContext value={actor}>{children}</ActorContext>;
  }

  function useService(): Actor<Machine> {
    const actor = useContext(ActorContext);
    if (!actor) throw new Error(missingMessage);
    return actor;
  }

  /** Renders its caller again on every new snapshot. */
  function useMachine(): [SnapshotFrom<Machine>, Actor<Machine>] {
    const actor = useService();
    return [useSelector(actor, (snapshot) => snapshot), actor];
  }

  return { Provider, useService, useMachine };
}
