import { messageOf } from "@/data/errors/errorMessages";

/** A readiness check that ends sooner than this shows no dialog at all. */
const QUIET_CHECK_MS = 250;

export interface CourseDownloadEntry {
  status: "queued" | "downloading" | "completed" | "failed";
  progressPercent: number;
  /** Whether a file is really being fetched, as opposed to the run still preparing. */
  downloadStarted: boolean;
  errorMessage?: string;
}

export interface CourseDownloadState {
  byCourseId: ReadonlyMap<string, CourseDownloadEntry>;
  /** The course that the dialog is about, also while the dialog is in the background. */
  selectedCourseId: string | null;
  modalVisible: boolean;
}

export interface DownloadQueuePorts {
  /** Whether the course's records were fetched anew. Never fails. */
  refreshCourse(courseId: string): Promise<boolean>;
  areFilesUpToDate(courseId: string): Promise<boolean>;
  downloadFiles(courseId: string): Promise<{ ok: boolean }>;
  /** "entrance" while the course is selected, "inside" once one of its chapters is open. */
  learnerPosition(courseId: string): "entrance" | "inside" | "elsewhere";
  reselectCourse(courseId: string): void;
  openCoursePage(): void;
  failureText(kind: "someFilesFailed" | "unexpected"): string;
}

/** Decides when a selected course may be entered, and downloads courses one at a time. */
export class DownloadQueue {
  readonly #ports: DownloadQueuePorts;
  readonly #listeners = new Set<() => void>();
  #state: CourseDownloadState = {
    byCourseId: new Map(),
    selectedCourseId: null,
    modalVisible: false,
  };
  #waiting: string[] = [];
  #activeCourseId: string | null = null;
  #check: { courseId: string } | null = null;
  readonly #completed = new Set<string>();
  readonly #dismissed = new Set<string>();
  readonly #freshProgress = new Set<string>();

  constructor(ports: DownloadQueuePorts) {
    this.#ports = ports;
  }

  readonly getState = () => this.#state;

  readonly subscribe = (listener: () => void) => {
    this.#listeners.add(listener);
    return () => void this.#listeners.delete(listener);
  };

  select(courseId: string, needsNoFiles: boolean): void {
    if (!courseId) return;
    if (this.#state.selectedCourseId !== courseId) {
      this.#update({ selectedCourseId: null, modalVisible: false });
    }
    this.#dismissed.delete(courseId);

    const status = this.#statusOf(courseId);
    if (needsNoFiles || status === "completed") {
      this.#markCompleted(courseId);
      this.#enter();
    } else if (status === "downloading" || status === "queued") {
      this.#show(courseId);
    } else if (this.#check?.courseId !== courseId) {
      void this.#checkReadiness(courseId);
    }
  }

  sendToBackground(): void {
    const { selectedCourseId } = this.#state;
    if (selectedCourseId) this.#dismissed.add(selectedCourseId);
    this.#update({ modalVisible: false });
  }

  /** A retried course runs before those that were already waiting. */
  retry(courseId: string): void {
    if (this.#statusOf(courseId) !== "failed") return;
    this.#dismissed.delete(courseId);
    this.#show(courseId);
    this.#enqueue(courseId, "first");
  }

  reportProgress(courseId: string, current: number, total: number, isDownloading: boolean): void {
    const entry = this.#state.byCourseId.get(courseId);
    if (!entry) return;
    this.#setEntry(courseId, {
      ...entry,
      progressPercent: total > 0 ? Math.min(100, Math.round((current / total) * 100)) : 0,
      downloadStarted: entry.downloadStarted || isDownloading,
    });
  }

  /** Forgets all but the running download, so that the next selection tests its files again. */
  reset(): void {
    this.#waiting = [];
    this.#check = null;
    this.#freshProgress.clear();
    const running = [...this.#state.byCourseId].filter(([id]) => id === this.#activeCourseId);
    this.#update({ byCourseId: new Map(running), selectedCourseId: null, modalVisible: false });
  }

  hasCompleted(courseId: string): boolean {
    return this.#completed.has(courseId);
  }

  isProgressFresh(key: string): boolean {
    return this.#freshProgress.has(key);
  }

  markProgressFresh(key: string): void {
    this.#freshProgress.add(key);
  }

  async #checkReadiness(courseId: string) {
    const check = { courseId };
    this.#check = check;
    const timer = setTimeout(() => {
      if (this.#check === check && this.#isAwaited(courseId)) this.#show(courseId);
    }, QUIET_CHECK_MS);

    const wasRefreshed = await this.#ports.refreshCourse(courseId);
    const isUpToDate = await this.#ports.areFilesUpToDate(courseId).catch((error: unknown) => {
      console.warn("[learnerSync] Could not verify cached course files before navigation:", error);
      return false;
    });
    clearTimeout(timer);
    if (this.#check !== check) return;
    this.#check = null;

    const isAwaited = this.#isAwaited(courseId);
    if (!isAwaited && this.#state.selectedCourseId === courseId) this.sendToBackground();
    // A chapter opened straight from a search is already inside, and still needs the files.
    if (this.#ports.learnerPosition(courseId) === "elsewhere") return;

    if (isUpToDate) {
      this.#finish(courseId, wasRefreshed, isAwaited);
      return;
    }
    if (this.#statusOf(courseId) !== "failed") this.#enqueue(courseId, "last");
    // Selected even without the dialog, so that the learner hears how the download ends.
    this.#update({ selectedCourseId: courseId, modalVisible: isAwaited });
  }

  #enqueue(courseId: string, place: "first" | "last") {
    if (this.#activeCourseId === null) {
      void this.#run(courseId);
      return;
    }
    this.#waiting = place === "first" ? [courseId, ...this.#waiting] : [...this.#waiting, courseId];
    this.#setStatus(courseId, "queued");
  }

  async #run(courseId: string) {
    this.#activeCourseId = courseId;
    this.#setStatus(courseId, "downloading");

    const wasRefreshed = await this.#ports.refreshCourse(courseId);
    const failure = await this.#ports.downloadFiles(courseId).then(
      ({ ok }) => (ok ? null : this.#ports.failureText("someFilesFailed")),
      (error: unknown) => messageOf(error, this.#ports.failureText("unexpected")),
    );
    this.#activeCourseId = null;

    if (failure === null) {
      const isShown = this.#state.modalVisible && this.#state.selectedCourseId === courseId;
      this.#finish(courseId, wasRefreshed, isShown && this.#isAwaited(courseId));
    } else {
      this.#setStatus(courseId, "failed", failure);
    }
    const next = this.#waiting.shift();
    if (next !== undefined) void this.#run(next);
  }

  #isAwaited(courseId: string) {
    return !this.#dismissed.has(courseId) && this.#ports.learnerPosition(courseId) === "entrance";
  }

  #finish(courseId: string, wasRefreshed: boolean, isAwaited: boolean) {
    this.#markCompleted(courseId);
    if (!isAwaited) return;
    if (wasRefreshed) this.#ports.reselectCourse(courseId);
    this.#enter();
  }

  #markCompleted(courseId: string) {
    this.#completed.add(courseId);
    this.#setStatus(courseId, "completed");
  }

  #enter() {
    this.#update({ modalVisible: false });
    this.#ports.openCoursePage();
  }

  #show(courseId: string) {
    this.#update({ selectedCourseId: courseId, modalVisible: true });
  }

  #statusOf(courseId: string) {
    return this.#state.byCourseId.get(courseId)?.status;
  }

  #setStatus(courseId: string, status: CourseDownloadEntry["status"], errorMessage?: string) {
    const progressPercent = status === "completed" ? 100 : 0;
    this.#setEntry(courseId, { status, progressPercent, downloadStarted: false, errorMessage });
  }

  #setEntry(courseId: string, entry: CourseDownloadEntry) {
    this.#update({ byCourseId: new Map(this.#state.byCourseId).set(courseId, entry) });
  }

  #update(change: Partial<CourseDownloadState>) {
    this.#state = { ...this.#state, ...change };
    for (const listener of [...this.#listeners]) listener();
  }
}
