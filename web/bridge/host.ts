export type Platform = "windows" | "linux" | "macos" | "android" | "ios";

/** What the native shell puts into each of its pages before the page's own scripts run. */
export interface Host {
  readonly windowLabel: string;
  readonly platform: Platform;
  /** Only test builds give one, so that tests can run side by side on free ports. */
  readonly serverAddress?: string;
  /** Resolves with the command's JSON result, or rejects with its error text. */
  invoke(command: string, args: object): Promise<unknown>;
  /** Gives the number by which the native side calls back: event listeners and channels. */
  registerCallback(callback: (payload: unknown) => void): number;
  releaseCallback(id: number): void;
}

declare global {
  var __TOVALI_HOST__: Host | undefined;
}

export function findHost(): Host | undefined {
  return globalThis.__TOVALI_HOST__;
}

export function isDesktopShell(): boolean {
  return findHost() !== undefined;
}

/** The server that a test build was started against; it overrides the compiled-in address. */
export function injectedServerAddress(): string | undefined {
  return findHost()?.serverAddress;
}
