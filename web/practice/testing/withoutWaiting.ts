import { onTestFinished, vi } from "vitest";

/** Cuts the pauses between retries to nothing for the running test. */
export function withoutWaiting(): void {
  const { setTimeout } = globalThis;
  vi.stubGlobal("setTimeout", (run: () => void) => setTimeout(run));
  onTestFinished(() => void vi.unstubAllGlobals());
}
