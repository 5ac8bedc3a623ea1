import { clientConfig } from "@/data/clientConfig";

// When to synchronise. The work is handed in, so that the writers of progress and the request
// function can reach these timers without depending on everything that the work needs.

export interface SyncWork {
  upload(): Promise<void>;
  uploadAndPull(): Promise<void>;
  isUploading(): boolean;
}

type Timer = ReturnType<typeof setTimeout> | undefined;

const RECONNECTION_DELAY_MS = 1000;

let work: SyncWork | undefined;
let periodicTimer: Timer;
let uploadSoonTimer: Timer;
let onlineSyncTimeout: Timer;

const listeners = {
  online() {
    setUpTimer();
    console.log("[TovaliDBSynchronizer] Synchronization resumed");
    clearTimeout(onlineSyncTimeout);
    onlineSyncTimeout = setTimeout(() => work?.uploadAndPull(), RECONNECTION_DELAY_MS);
  },
  offline() {
    stopPeriodicTimer();
    console.log("[TovaliDBSynchronizer] Synchronization paused due to offline status");
  },
  beforeunload() {
    void work?.upload();
  },
};

export function startSchedule(syncWork: SyncWork): void {
  stopSyncing();
  work = syncWork;
  setUpTimer();
  for (const [name, listener] of Object.entries(listeners)) {
    globalThis.window?.addEventListener(name, listener);
  }
  console.log("[TovaliDBSynchronizer] TovaliDatabaseSynchronizer started");
}

export function stopSyncing(): void {
  if (!work) return;
  work = undefined;
  stopPeriodicTimer();
  clearTimeout(onlineSyncTimeout);
  clearTimeout(uploadSoonTimer);
  uploadSoonTimer = undefined;
  for (const [name, listener] of Object.entries(listeners)) {
    globalThis.window?.removeEventListener(name, listener);
  }
  console.log("[TovaliDBSynchronizer] TovaliDatabaseSynchronizer stopped");
}

/** Uploads after a delay, so that answers given in quick succession travel together. */
export function requestUpload(): void {
  if (periodicTimer === undefined || uploadSoonTimer !== undefined) return;
  uploadSoonTimer = setTimeout(() => {
    uploadSoonTimer = undefined;
    if (work?.isUploading()) requestUpload();
    else void work?.upload();
  }, clientConfig.progressUploadDelay);
}

function setUpTimer(): void {
  stopPeriodicTimer();
  periodicTimer = setInterval(() => work?.uploadAndPull(), clientConfig.synchronizeDuration);
}

function stopPeriodicTimer(): void {
  clearInterval(periodicTimer);
  periodicTimer = undefined;
}
