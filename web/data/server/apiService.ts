import type { AttemptHistoryEntry } from "@/data/records/attempt";
import type { CourseFilters, CoursePayload } from "@/data/records/coursePayload";
import type { ExerciseHierarchy } from "@/data/records/exercise";
import type { ChapterExerciseDraft } from "@/data/records/learnDraft";
import type { LearningMode } from "@/data/records/learningMode";
import type { ProgressAction, ProgressActionData, ProgressStats } from "@/data/records/progress";
import type { UserRecord } from "@/data/records/user";
import { apiPath } from "./apiPath";
import { makeRequest, RequestError } from "./makeRequest";

// The calls for a learner's data and for courses. Those for files are in `mediaApi`, and those that
// also change who is signed in are in `session/`.

/** Whose data a call carries. It is refused when someone else has signed in meanwhile. */
export type Caller = Pick<UserRecord, "id" | "sessionId">;

/** An action on the wire: its time is text, and of its exercise only the place is kept. */
export interface WireAction extends Omit<ProgressAction, "timestamp" | "data"> {
  timestamp: string;
  data?: Omit<ProgressActionData, "exercise"> & {
    exercise?: { id: string; hierarchy?: ExerciseHierarchy };
  };
}

export interface WireStats extends Omit<ProgressStats, "createdAt" | "updatedAt"> {
  createdAt?: string;
  updatedAt?: string;
}

export interface Versioned<Data> {
  data: Data;
  progressVersion: number;
}

export interface ServerLearnSession {
  chapterId: string;
  draft: ChapterExerciseDraft | null;
  sessionVersion: number;
}

interface Answer<Data = undefined> {
  success?: boolean;
  data?: Data;
  progressVersion?: number;
  sessionVersion?: number;
  uploadedAttemptIds?: string[];
  cursor?: string;
}

function get<Data>(caller: Caller, url: string): Promise<Answer<Data>> {
  return makeRequest({ url, method: "GET", requiresAuth: true, onBehalfOf: caller.id });
}

async function post(caller: Caller, url: string, data: unknown): Promise<Answer> {
  const answer = await makeRequest<Answer | string>({
    url,
    method: "POST",
    data,
    requiresAuth: true,
    onBehalfOf: caller.id,
  });
  if (typeof answer !== "string") return answer;
  // A network's sign-in page answers 200 to anything, but has not stored the learner's work.
  if (/^\s*</.test(answer)) throw new RequestError("A web page answered in place of the server.");
  return {};
}

export function getMeFromServer(): Promise<UserRecord | null | string> {
  return makeRequest({ url: "/auth/getme", method: "GET", requiresAuth: true });
}

export async function sendUserUpdates(user: UserRecord): Promise<void> {
  const { role: _, ...tovali } = user.customProps?.tovali ?? {};
  await post(user, "/auth/editme", [{ ...user, customProps: { ...user.customProps, tovali } }]);
}

/** One request per course and mode, all at once. */
export async function sendProgressActions(
  caller: Caller,
  actions: ProgressAction[],
): Promise<void> {
  const groups = new Map<string, { courseId: string; mode: LearningMode; details: WireAction[] }>();
  for (const action of actions) {
    const { courseId, mode } = action;
    const group = groups.get(`${mode}:${courseId}`) ?? {
      courseId: String(courseId),
      mode,
      details: [],
    };
    group.details.push(toWireAction(action, caller));
    groups.set(`${mode}:${courseId}`, group);
  }
  await Promise.all(
    [...groups.values()].map((group) => post(caller, "/user-progress-actions/sync", group)),
  );
}

function toWireAction(
  { syncStatus: _, ...action }: ProgressAction,
  { sessionId }: Caller,
): WireAction {
  const wire = { ...action, sessionId, timestamp: new Date(action.timestamp).toJSON() };
  if (!action.data?.exercise) return wire;
  const { id, hierarchy } = action.data.exercise;
  return { ...wire, data: { ...action.data, exercise: { id, hierarchy } } };
}

export async function sendProgressStats(caller: Caller, stats: ProgressStats[]): Promise<void> {
  const rows = stats.map(({ syncStatus: _, ...row }) => ({ ...row, sessionId: caller.sessionId }));
  await post(caller, "/user-progress-stats/sync", rows);
}

/** Nothing when the server has nothing newer than `version`. */
async function getProgress<Data>(
  caller: Caller,
  path: string,
  version: number,
  mode: LearningMode,
): Promise<Versioned<Data> | undefined> {
  const url = `${path}?version=${version}&mode=${mode}`;
  const { success, data, progressVersion } = await get<Data & { progressVersion?: number }>(
    caller,
    url,
  );
  if (!success || !data) return undefined;
  return { data, progressVersion: progressVersion ?? data.progressVersion ?? 0 };
}

export async function getProgressActions(
  caller: Caller,
  courseId: string,
  version: number,
  mode: LearningMode,
) {
  const path = apiPath`/user-progress-actions/get/${courseId}`;
  return getProgress<{ details: WireAction[] }>(caller, path, version, mode);
}

export async function getProgressStats(
  caller: Caller,
  courseId: string,
  version: number,
  mode: LearningMode,
) {
  return getProgress<WireStats>(
    caller,
    apiPath`/user-progress-stats/get/${courseId}`,
    version,
    mode,
  );
}

export function syncLearnSessionToServer(
  caller: Caller,
  change: { courseId: string; chapterId: string; draft?: ChapterExerciseDraft; clear?: true },
): Promise<Pick<Answer, "success" | "sessionVersion">> {
  return post(caller, "/user-learn-sessions/sync", { ...change, sessionId: caller.sessionId });
}

export async function getLearnSessionFromServer(
  caller: Caller,
  courseId: string,
  chapterId: string,
  version = 0,
): Promise<Omit<ServerLearnSession, "chapterId"> | undefined> {
  const url = apiPath`/user-learn-sessions/get/${courseId}/${chapterId}?version=${version}`;
  const { success, data, sessionVersion = 0 } = await get<ChapterExerciseDraft>(caller, url);
  return success && data ? { draft: data, sessionVersion } : undefined;
}

export async function listLearnSessionsFromServer(
  caller: Caller,
  courseId: string,
): Promise<ServerLearnSession[]> {
  const answer = await get<ServerLearnSession[]>(
    caller,
    apiPath`/user-learn-sessions/list/${courseId}`,
  );
  // An empty list makes the caller delete drafts, so a stray page must not pass for one.
  if (typeof answer !== "object") throw new Error("The server did not answer with learn sessions.");
  return (answer.success && answer.data) || [];
}

const ATTEMPT_HISTORY = "/attempt-history/sync";

/** Older servers keep no attempt history. */
function skipWhenUnavailable(direction: "upload" | "download") {
  return (error: unknown): Answer<never> => {
    if (!(error instanceof RequestError && error.status === 404)) throw error;
    console.warn(`[attemptHistory] Sync endpoint unavailable; skipping ${direction}.`);
    return { success: false };
  };
}

/** Resolves with the ids of the attempts that the server took. */
export async function uploadAttemptHistory(
  caller: Caller,
  entries: AttemptHistoryEntry[],
): Promise<string[]> {
  const attempts = entries.map(
    ({ syncStatus: _s, updatedAt: _t, userId: _u, ...attempt }) => attempt,
  );
  const answer = await post(caller, ATTEMPT_HISTORY, { attempts }).catch(
    skipWhenUnavailable("upload"),
  );
  return answer.uploadedAttemptIds ?? [];
}

export function downloadAttemptHistory(
  caller: Caller,
  cursor?: string,
): Promise<Pick<Answer<AttemptHistoryEntry[]>, "success" | "cursor" | "data">> {
  const query = cursor ? `?since=${encodeURIComponent(cursor)}` : "";
  return get<AttemptHistoryEntry[]>(caller, ATTEMPT_HISTORY + query).catch(
    skipWhenUnavailable("download"),
  );
}

export async function fetchCourse(courseId: string): Promise<CoursePayload> {
  return makeRequest({ url: apiPath`/course/${courseId}`, method: "GET", requiresAuth: true });
}

export function fetchPublicCourses(filters?: CourseFilters): Promise<CoursePayload[]> {
  return fetchCourseList(`/public/courses${listingQuery(filters)}`, false);
}

export function fetchMyCourses(filters?: CourseFilters): Promise<CoursePayload[]> {
  return fetchCourseList(`/course/my-courses${listingQuery(filters)}`, true);
}

async function fetchCourseList(url: string, requiresAuth: boolean): Promise<CoursePayload[]> {
  const answer = await makeRequest({ url, method: "GET", requiresAuth });
  // A network's sign-in page also answers 200, and must not pass for an empty catalog.
  if (!Array.isArray(answer)) throw new Error("The server did not answer with a list of courses.");
  return answer;
}

function listingQuery({ language, screenReader, os }: CourseFilters = {}): string {
  const values = { language, screenReader: screenReader?.trim(), os: os?.trim() };
  const query = new URLSearchParams();
  for (const [name, value] of Object.entries(values)) if (value) query.set(name, value);
  return query.size > 0 ? `?${query}` : "";
}
