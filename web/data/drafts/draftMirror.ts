import { localStore, readJson, type TextStore } from "@/data/browser/browserStorage";
import { getPreviewCourseId, subscribePreview } from "@/data/preview/previewFlag";
import type { ChapterExerciseDraft } from "@/data/records/learnDraft";
import type { LearningMode } from "@/data/records/learningMode";
import type { UserId } from "@/data/records/user";

// The two fast copies of a draft, which screens can read while they render: memory, and the
// browser's local storage. The storage keys hold no user, so each value names its owner.

export interface OwnedChapter {
  userId: UserId | undefined;
  courseId: string;
  chapterId: string;
}

const PREFIX = "tovali.chapterExerciseDraft.v1";

function createLayer(storage: TextStore) {
  return {
    storage,
    learnDrafts: new Map<string, ChapterExerciseDraft>(),
    /** Chapters cleared since the page loaded, so that a late copy cannot bring one back. */
    cleared: new Set<string>(),
  };
}

function memoryStore(): TextStore {
  const values = new Map<string, string>();
  return {
    read: (key) => values.get(key) ?? null,
    write: (key, value) => Boolean(values.set(key, value)),
    remove: (key) => void values.delete(key),
  };
}

const lasting = createLayer(localStore);
let ofPreview = createLayer(memoryStore());
subscribePreview(() => {
  ofPreview = createLayer(memoryStore());
});

const layer = () => (getPreviewCourseId() === null ? lasting : ofPreview);

const memoryKey = ({ userId, courseId, chapterId }: OwnedChapter) =>
  `${userId}:${courseId}:${chapterId}`;

/** Without a mode it is the key that earlier versions wrote. */
const storageKey = ({ courseId, chapterId }: OwnedChapter, mode?: LearningMode) =>
  [PREFIX, courseId, chapterId, ...(mode ? [mode] : [])].join(":");

export function isValidDraft(value: unknown): value is ChapterExerciseDraft {
  const draft = value as Partial<ChapterExerciseDraft> | null | undefined;
  return draft?.version === 1 && Boolean(draft.exercises) && Array.isArray(draft.exerciseOrderIds);
}

export function isLearnDraftCleared(chapter: OwnedChapter): boolean {
  return layer().cleared.has(memoryKey(chapter));
}

export function markCleared(chapter: OwnedChapter): void {
  layer().cleared.add(memoryKey(chapter));
}

export function readFromMemory(chapter: OwnedChapter): ChapterExerciseDraft | undefined {
  return layer().learnDrafts.get(memoryKey(chapter));
}

/** The value under the key unless it is someone else's; one from before owners counts as own. */
function readOwnValue(chapter: OwnedChapter, mode?: LearningMode): object | undefined {
  const stored = readJson(layer().storage, storageKey(chapter, mode)) as {
    ownerId?: UserId;
  } | null;
  const { ownerId = chapter.userId, ...value } = stored ?? {};
  return ownerId === chapter.userId ? value : undefined;
}

export function readFromStorage(
  chapter: OwnedChapter,
  keyMode?: LearningMode,
): ChapterExerciseDraft | undefined {
  const value = readOwnValue(chapter, keyMode);
  return isValidDraft(value) ? value : undefined;
}

export function writeMirror(userId: UserId | undefined, draft: ChapterExerciseDraft): void {
  const chapter = { ...draft, userId };
  const { storage, learnDrafts, cleared } = layer();
  if (draft.mode === "learn") {
    cleared.delete(memoryKey(chapter));
    learnDrafts.set(memoryKey(chapter), draft);
  }
  const key = storageKey(chapter, draft.mode);
  if (!storage.write(key, JSON.stringify({ ...draft, ownerId: userId }))) {
    // An older copy left behind would hide the database's newer one after a restart.
    storage.remove(key);
    console.warn("[chapterExerciseDraft] local mirror failed");
  }
}

export function removeMirror(chapter: OwnedChapter, keyMode?: LearningMode): void {
  if (keyMode === "learn") layer().learnDrafts.delete(memoryKey(chapter));
  if (readOwnValue(chapter, keyMode)) layer().storage.remove(storageKey(chapter, keyMode));
}
