import type { CourseFileKind } from "./coursePaths";

const EVENT_NAME = "tovali-file-sync-progress";

export interface FileSyncProgress {
  courseId: string;
  /** The kind of the file last touched. */
  phase: CourseFileKind;
  /** Downloads that have ended, the failed ones included. */
  current: number;
  total: number;
  downloads: number;
  skips: number;
  isDownloading: boolean;
}

export function emitFileSyncProgress(detail: FileSyncProgress): void {
  globalThis.window?.dispatchEvent(new CustomEvent(EVENT_NAME, { detail }));
}

/** Returns the function that stops listening. */
export function onFileSyncProgress(listener: (progress: FileSyncProgress) => void): () => void {
  const relay = (event: Event) => listener((event as CustomEvent<FileSyncProgress>).detail);
  window.addEventListener(EVENT_NAME, relay);
  return () => window.removeEventListener(EVENT_NAME, relay);
}
