import { attemptManifestPath, type ChapterAttemptRef } from "@/data/drafts/attemptArtifacts";
import { newUuid } from "@/data/ids/newUuid";
import type { ChapterAttemptManifest, ChapterExerciseDraft } from "@/data/records/learnDraft";
import type { LearningMode } from "@/data/records/learningMode";
import { localDataPath } from "@/practice/course-files/coursePaths";
import { readJsonFile, writeJsonFile } from "@/practice/course-files/fileAccess";

/** Nothing for a manifest that is unreadable, of another version or of another attempt. */
export async function loadChapterAttemptManifest(
  key: ChapterAttemptRef,
): Promise<ChapterAttemptManifest | undefined> {
  const stored = await readJsonFile<ChapterAttemptManifest>(
    await localDataPath(attemptManifestPath(key)),
  );
  if (stored?.version !== 1 || stored.attemptId !== key.attemptId) return undefined;
  return { ...(stored as ChapterAttemptManifest), workspaceGroups: stored.workspaceGroups ?? {} };
}

export async function saveChapterAttemptManifest(
  manifest: ChapterAttemptManifest,
): Promise<ChapterAttemptManifest> {
  const saved = { ...manifest, updatedAt: Date.now() };
  await writeJsonFile(await localDataPath(attemptManifestPath(saved)), saved);
  return saved;
}

export async function getOrCreateChapterAttempt(
  { courseId, chapterId, attemptId }: ChapterAttemptRef,
  mode: LearningMode,
): Promise<ChapterAttemptManifest> {
  const key = { attemptId, courseId, chapterId };
  const now = Date.now();
  return (
    (await loadChapterAttemptManifest(key)) ??
    saveChapterAttemptManifest({
      version: 1,
      ...key,
      mode,
      createdAt: now,
      updatedAt: now,
      workspaceGroups: {},
    })
  );
}

/** Goes on with the running attempt or the restored draft's, and else begins a new one. */
export async function ensureChapterAttempt(request: {
  courseId: string;
  chapterId: string;
  mode: LearningMode;
  existingContextAttemptId?: string | null;
  restoredDraft?: Pick<ChapterExerciseDraft, "attemptId" | "chapterAttemptManifest"> | null;
}): Promise<{ attemptId: string; manifest: ChapterAttemptManifest }> {
  const { courseId, chapterId, mode, restoredDraft } = request;
  const attemptId = request.existingContextAttemptId || restoredDraft?.attemptId || newUuid();
  const drafted = restoredDraft?.chapterAttemptManifest;
  const manifest =
    drafted?.attemptId === attemptId
      ? drafted
      : await getOrCreateChapterAttempt({ courseId, chapterId, attemptId }, mode);
  return { attemptId, manifest };
}
