import { collectCourseSubtree } from "@/data/courses/contentRows";
import { getExerciseById } from "@/data/courses/courseQueries";
import { isPreviewActive } from "@/data/preview/previewFlag";
import { getProgressActions } from "@/data/progress/progressQueries";
import type { ChapterExerciseDraft } from "@/data/records/learnDraft";
import { LEARNING_MODES, type LearningMode } from "@/data/records/learningMode";
import type { UserId } from "@/data/records/user";
import { mostRecentUserId } from "@/data/users/userRows";
import { deleteChapterAttemptArtifacts } from "./attemptArtifacts";
import { clearAutoStartLearnChapter } from "./autoStartChapter";
import {
  isLearnDraftCleared,
  isValidDraft,
  markCleared,
  type OwnedChapter,
  readFromMemory,
  readFromStorage,
  removeMirror,
  writeMirror,
} from "./draftMirror";
import {
  getChapterLearnSession,
  getLearnSessionsOfCourse,
  learnSessionRowToDraft,
  persistChapterLearnSessionFromDraft,
  persistUnlessStored,
  queueChapterLearnSessionClear,
} from "./learnSessionRows";
import { clearCourseSessionModes } from "./sessionModes";

export type DraftFields = Omit<ChapterExerciseDraft, "version" | "savedAt">;

export type DraftSource = "memory-cache" | "localStorage" | "legacy-localStorage" | "none";

interface LoadedDraft {
  draft: ChapterExerciseDraft | null;
  source: DraftSource;
}

const NO_DRAFT: LoadedDraft = { draft: null, source: "none" };

const ownChapter = (courseId: string, chapterId: string): OwnedChapter => ({
  userId: mostRecentUserId(),
  courseId,
  chapterId,
});

/** Table work needs an owner, is left out during a preview, and never fails towards the caller. */
async function inTable(
  { userId, courseId }: OwnedChapter,
  work: (userId: UserId) => Promise<void>,
): Promise<void> {
  if (userId === undefined || isPreviewActive(courseId)) return;
  await work(userId).catch((error: unknown) => {
    console.warn("[chapterExerciseDraft] local database failed", error);
  });
}

export function saveChapterExerciseDraft(fields: DraftFields): void {
  const draft: ChapterExerciseDraft = { ...fields, version: 1, savedAt: Date.now() };
  const chapter = ownChapter(draft.courseId, draft.chapterId);
  writeMirror(chapter.userId, draft);
  if (draft.mode !== "learn") return;
  void inTable(chapter, (userId) => persistChapterLearnSessionFromDraft(userId, draft));
}

/** Answers at once. A draft that is only in the database is fetched for later loads. */
export function loadChapterExerciseDraft(
  courseId: string,
  chapterId: string,
  mode: LearningMode = "learn",
): ChapterExerciseDraft | null {
  return loadChapterExerciseDraftWithSource(courseId, chapterId, mode).draft;
}

export function loadChapterExerciseDraftWithSource(
  courseId: string,
  chapterId: string,
  mode: LearningMode = "learn",
): LoadedDraft {
  const chapter = ownChapter(courseId, chapterId);
  const loaded = loadFromMirror(chapter, mode);
  if (!loaded.draft && mode === "learn") void fillMirrorFromTable(chapter);
  return loaded;
}

function loadFromMirror(chapter: OwnedChapter, mode: LearningMode): LoadedDraft {
  if (mode === "learn") {
    if (isLearnDraftCleared(chapter)) return NO_DRAFT;
    const remembered = readFromMemory(chapter);
    if (remembered) return { draft: remembered, source: "memory-cache" };
  }
  const current = readFromStorage(chapter, mode);
  const draft = current ?? readFromStorage(chapter);
  if (draft?.mode !== mode) return NO_DRAFT;
  if (!current) removeMirror(chapter);
  writeMirror(chapter.userId, draft);
  if (mode === "learn") void inTable(chapter, (userId) => persistUnlessStored(userId, draft));
  return { draft, source: current ? "localStorage" : "legacy-localStorage" };
}

function fillMirrorFromTable(chapter: OwnedChapter): Promise<void> {
  return inTable(chapter, async (userId) => {
    const row = await getChapterLearnSession({ ...chapter, userId });
    if (!isValidDraft(row) || row.pendingClear || row.mode !== "learn") return;
    const mirrored = readFromMemory(chapter);
    if (isLearnDraftCleared(chapter) || (mirrored && mirrored.savedAt >= row.savedAt)) return;
    writeMirror(userId, learnSessionRowToDraft(row));
  });
}

/** Takes a learn draft that came from the server; a draft of another kind is left out. */
export function applyLearnChapterExerciseDraft(userId: UserId, draft: unknown): void {
  if (isValidDraft(draft) && draft.mode === "learn") writeMirror(userId, draft);
}

/** After a crash only the table may have a draft. This lets the loads that answer at once find it. */
export function fetchStoredLearnDrafts(courseId: string): Promise<void> {
  return inTable(ownChapter(courseId, ""), async (userId) => {
    for (const { chapterId } of await getLearnSessionsOfCourse(userId, courseId)) {
      const chapter = { userId, courseId, chapterId };
      // Brings the mirror's copy into memory, where the newer of the two wins.
      loadFromMirror(chapter, "learn");
      await fillMirrorFromTable(chapter);
    }
  });
}

/** The learn draft, with `persistedProgressIds` completed from the recorded progress. */
export async function loadChapterExerciseDraftForRestore(
  courseId: string,
  chapterId: string,
  userId: UserId,
): Promise<ChapterExerciseDraft | null> {
  const chapter = { userId, courseId, chapterId };
  const load = () => loadFromMirror(chapter, "learn").draft;
  // The table can be ahead: another account may have taken the mirror over, and browsers write
  // local storage to disk late, so after a crash it lacks the last answers.
  load();
  await fillMirrorFromTable(chapter);
  if (!load()) return null;
  const recordedIds = await recordedExerciseIds(userId, courseId, chapterId);
  const draft = load();
  if (!draft) return null;
  const ids = new Set([...(draft.persistedProgressIds ?? []).map(String), ...recordedIds]);
  const completed = { ...draft, persistedProgressIds: [...ids] };
  writeMirror(userId, completed);
  return completed;
}

async function recordedExerciseIds(
  userId: UserId,
  courseId: string,
  chapterId: string,
): Promise<string[]> {
  const ids: string[] = [];
  for (const { id, type, data } of await getProgressActions({ userId, courseId, mode: "learn" })) {
    if (type !== "EXERCISE_COMPLETE") continue;
    const place = data?.exercise?.hierarchy ?? (await getExerciseById(id))?.hierarchy;
    if (place?.chapterId === chapterId) ids.push(String(id));
  }
  return ids;
}

export function draftMatchesExercises(
  draft: ChapterExerciseDraft,
  exerciseIds: readonly string[],
): boolean {
  const { exerciseOrderIds } = draft;
  return (
    exerciseOrderIds.length === exerciseIds.length &&
    exerciseOrderIds.every((id, index) => id === exerciseIds[index])
  );
}

/** Clears one mode's draft, or both, with the attempt's files and the server's copy. */
export function clearChapterExerciseDraft(
  courseId: string,
  chapterId: string,
  mode?: LearningMode,
): void {
  void clearDraft(ownChapter(courseId, chapterId), mode);
}

async function clearDraft(chapter: OwnedChapter, onlyMode?: LearningMode): Promise<void> {
  for (const mode of onlyMode ? [onlyMode] : LEARNING_MODES) {
    const draft = (mode === "learn" && readFromMemory(chapter)) || readFromStorage(chapter, mode);
    if (draft?.attemptId)
      void deleteChapterAttemptArtifacts({ ...chapter, attemptId: draft.attemptId });
    removeMirror(chapter, mode);
  }
  if (!onlyMode || readFromStorage(chapter)?.mode === onlyMode) removeMirror(chapter);
  if (onlyMode === "test") return;
  markCleared(chapter);
  await inTable(chapter, (userId) => queueChapterLearnSessionClear({ ...chapter, userId }));
}

export async function clearAllLearnDraftsForCourse(
  userId: UserId,
  courseId: string,
): Promise<void> {
  const { chapterIds } = await collectCourseSubtree(courseId);
  const rows = await getLearnSessionsOfCourse(userId, courseId);
  const all = new Set([...chapterIds, ...rows.map((row) => row.chapterId)]);
  await Promise.all([...all].map((chapterId) => clearDraft({ userId, courseId, chapterId })));
  clearAutoStartLearnChapter();
  clearCourseSessionModes(courseId);
}
