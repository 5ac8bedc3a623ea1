import type { AnyActorRef, AnyMachineSnapshot } from "xstate";
import type { MachineProviderConfig, ProviderErrorHandler } from "./providerConfig";

/** Logs the machine's transitions and reports its errors, until the returned function is called. */
export function observeMachine(
  actor: AnyActorRef,
  { enableLogging, errorSource, subscriptionOptions }: MachineProviderConfig,
  report: ProviderErrorHandler,
  contextForLog: () => unknown,
): () => void {
  const log = (text: string, ...values: unknown[]) => {
    if (enableLogging) console.log(`[${errorSource}] ${text}`, ...values);
  };
  const next = ({ value, context }: AnyMachineSnapshot) => {
    log("Transitioned to state:", value);
    log("Updated Context:", contextForLog());
    if (context.error) report(context.error, context.errorCode ?? "70015");
  };
  const subscription = actor.subscribe({
    next: subscriptionOptions.next ? next : undefined,
    error: subscriptionOptions.error ? (error) => report(error, "70019") : undefined,
    complete: subscriptionOptions.complete ? () => log("Subscription completed") : undefined,
  });
  return () => subscription.unsubscribe();
}

/** Takes over the window's errors and rejections that name this source. */
export function catchOwnWindowErrors(
  errorSource: string,
  report: ProviderErrorHandler,
): () => void {
  const listener = (event: ErrorEvent | PromiseRejectionEvent) => {
    const error = "reason" in event ? event.reason : event.error;
    if (error?.source !== errorSource) return;
    event.preventDefault();
    report(error, "70021");
  };
  window.addEventListener("error", listener);
  window.addEventListener("unhandledrejection", listener);
  return () => {
    window.removeEventListener("error", listener);
    window.removeEventListener("unhandledrejection", listener);
  };
}
