/** The window events by which the data layer tells the screens that stored data has changed. */
export type DataEvent =
  "courses-synced" | "courses-sync-failed" | "progress-synced" | "attempt-history-updated";

export function dispatchDataEvent(name: DataEvent): void {
  globalThis.window?.dispatchEvent(new Event(name));
}

/** Returns the function that stops listening. */
export function onDataEvent(name: DataEvent, listener: () => void): () => void {
  window.addEventListener(name, listener);
  return () => window.removeEventListener(name, listener);
}
