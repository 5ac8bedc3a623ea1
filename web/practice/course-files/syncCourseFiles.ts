import pLimit from "p-limit";
import { downloadFile } from "@/bridge/desktop";
import { messageOf } from "@/data/errors/errorMessages";
import { getMediaUrl } from "@/data/server/mediaApi";
import { CourseFileMetadata } from "./courseFileMetadata";
import type { CourseFileTask } from "./courseFilePlan";
import { type CourseFileKind, courseFilePath } from "./coursePaths";
import { emitFileSyncProgress } from "./syncProgress";
import { withRetries } from "./withRetries";

export interface CourseFileFailure {
  filename: string;
  type: CourseFileKind;
  message: string;
}

export interface CourseFileSyncResult {
  ok: boolean;
  downloads: number;
  skips: number;
  failures: CourseFileFailure[];
}

const CONCURRENT_DOWNLOADS = 6;
const CONCURRENT_URL_RESOLVES = 8;
const DOWNLOAD_TRIES = 3;
const MEDIA_URL_TRIES = 2;
const RETRY_DELAY_MS = 300;

const LOG_TAGS: Record<CourseFileKind, string> = {
  environment: "[envSync]",
  reference: "[referenceSync]",
  target: "[targetSync]",
  material: "[targetSync]",
};

const jitter = (belowMs: number) => Math.floor(Math.random() * belowMs);

async function resolveAddress(mediaKey: string): Promise<string> {
  const address = await withRetries(() => getMediaUrl(mediaKey), {
    tries: MEDIA_URL_TRIES,
    delayAfter: () => RETRY_DELAY_MS + jitter(80),
    onRetry: (failedTry, error) =>
      console.warn(
        `[courseDownload] presign URL retry (${failedTry}/${MEDIA_URL_TRIES}) for mediaKey …${mediaKey.slice(-12)}:`,
        error,
      ),
  });
  if (!address) throw new Error("Missing presigned URL after resolution stage");
  return address;
}

/** Each distinct media key's address, or why it has none. */
async function resolveAddresses(tasks: CourseFileTask[]) {
  const mediaKeys = new Set(tasks.map(({ mediaKey }) => mediaKey));
  const addresses = new Map<string, string>();
  const errors = new Map<string, unknown>();
  await pLimit(CONCURRENT_URL_RESOLVES).map(mediaKeys, (mediaKey) =>
    resolveAddress(mediaKey).then(
      (address) => addresses.set(mediaKey, address),
      (error) => errors.set(mediaKey, error),
    ),
  );
  return { addresses, errors };
}

async function download(courseId: string, task: CourseFileTask, address: string): Promise<void> {
  const destPath = await courseFilePath(courseId, task);
  await withRetries(() => downloadFile(address, destPath), {
    tries: DOWNLOAD_TRIES,
    delayAfter: (failedTry) => RETRY_DELAY_MS * 2 ** (failedTry - 1) + jitter(120),
    onRetry: (failedTry, error) =>
      console.warn(
        `[courseDownload] download retry ${failedTry}/${DOWNLOAD_TRIES} (${task.type}) ${task.filename}:`,
        error,
      ),
  });
}

/** The counts of one run, which it reports as progress events. */
class SyncRun {
  readonly downloaded: CourseFileTask[] = [];
  readonly failures: CourseFileFailure[] = [];
  skips = 0;
  total = 0;
  private active = 0;

  constructor(
    private readonly courseId: string,
    private phase: CourseFileKind,
  ) {}

  /** A run with nothing to download ends at 1 of 1, so that its bar is full. */
  report(phase = this.phase, { isFinal = false } = {}): void {
    this.phase = phase;
    const total = Math.max(1, this.total);
    emitFileSyncProgress({
      courseId: this.courseId,
      phase,
      current: isFinal ? total : this.downloaded.length + this.failures.length,
      total,
      downloads: this.downloaded.length,
      skips: this.skips,
      isDownloading: this.active > 0,
    });
  }

  async downloadAll(tasks: CourseFileTask[]): Promise<void> {
    const { addresses, errors } = await resolveAddresses(tasks);
    const unresolved = tasks.filter(({ mediaKey }) => errors.has(mediaKey));
    for (const task of unresolved) this.fail(task, errors.get(task.mediaKey));
    if (unresolved.length > 0) this.report(unresolved.at(-1)?.type);

    await pLimit(CONCURRENT_DOWNLOADS).map(tasks, async (task) => {
      const address = addresses.get(task.mediaKey);
      if (!address) return;
      this.active += 1;
      this.report(task.type);
      await download(this.courseId, task, address).then(
        () => this.downloaded.push(task),
        (error) => this.fail(task, error),
      );
      this.active -= 1;
      this.report(task.type);
    });
  }

  private fail({ filename, type }: CourseFileTask, error: unknown): void {
    console.error(`${LOG_TAGS[type]} Failed to download ${filename}:`, error);
    this.failures.push({ filename, type, message: messageOf(error) });
  }
}

/** Downloads the planned files that are not yet present. One that fails does not stop the rest. */
export async function syncCourseFiles(
  courseId: string,
  plan: CourseFileTask[],
): Promise<CourseFileSyncResult> {
  const [firstTask] = plan;
  if (!firstTask) return { ok: true, downloads: 0, skips: 0, failures: [] };

  const metadata = await CourseFileMetadata.load(courseId);
  const run = new SyncRun(courseId, firstTask.type);
  run.report();
  const missing = await metadata.missingOf(plan);
  run.total = missing.length;
  run.skips = plan.length - missing.length;
  run.report(plan.findLast((task) => !missing.includes(task))?.type);

  // Forgotten first, so that a download that breaks off is never taken for the finished file.
  for (const task of missing) metadata.forget(task);
  await metadata.save();
  if (missing.length > 0) {
    await run.downloadAll(missing);
    const downloadedAt = new Date().toISOString();
    for (const task of run.downloaded) metadata.record(task, downloadedAt);
    await metadata.save();
  }

  run.report(undefined, { isFinal: true });
  const { skips, failures } = run;
  const downloads = run.downloaded.length;
  console.info(
    `[courseDownload] Course ${courseId}: ${downloads} downloaded, ${skips} cached, ${failures.length} failed`,
  );
  return { ok: failures.length === 0, downloads, skips, failures };
}
