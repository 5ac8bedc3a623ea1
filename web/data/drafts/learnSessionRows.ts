import { appDatabase, type LearnSessionKey } from "@/data/database/appDatabase";
import { type ChapterScope, clearLearnSessionVersion } from "@/data/database/syncVersions";
import type { ChapterExerciseDraft, ChapterLearnSession } from "@/data/records/learnDraft";
import type { UserId } from "@/data/records/user";

const PENDING_CLEAR_ID = "__pending_clear__";

const table = appDatabase.chapterLearnSessions;

export const learnSessionKey = ({ userId, courseId, chapterId }: ChapterScope): LearnSessionKey => [
  userId,
  courseId,
  chapterId,
];

export function learnSessionRowToDraft(row: ChapterLearnSession): ChapterExerciseDraft {
  const { userId: _u, syncStatus: _s, sessionVersion: _v, pendingClear: _c, ...draft } = row;
  return draft;
}

export function getChapterLearnSession(
  chapter: ChapterScope,
): Promise<ChapterLearnSession | undefined> {
  return table.get(learnSessionKey(chapter));
}

export function getLearnSessionsOfCourse(
  userId: UserId,
  courseId: string,
): Promise<ChapterLearnSession[]> {
  return table.where("[courseId+userId]").equals([courseId, userId]).toArray();
}

export async function persistChapterLearnSessionFromDraft(
  userId: UserId,
  draft: ChapterExerciseDraft,
): Promise<void> {
  // Dexie starts a bare request sooner than a transaction, so it could overtake an earlier clear.
  await appDatabase.transaction("rw", table, () =>
    table.put({ ...draft, userId, syncStatus: "pending" }),
  );
}

/** For a draft found in the browser's storage, which may never have reached the table. */
export function persistUnlessStored(userId: UserId, draft: ChapterExerciseDraft): Promise<void> {
  return appDatabase.transaction("rw", table, async () => {
    if (await getChapterLearnSession({ ...draft, userId })) return;
    await persistChapterLearnSessionFromDraft(userId, draft);
  });
}

export async function deleteChapterLearnSession(chapter: ChapterScope): Promise<void> {
  await table.delete(learnSessionKey(chapter));
  await clearLearnSessionVersion(chapter);
}

/** Replaces the chapter's row with one that stays until the server has cleared its copy too. */
export function queueChapterLearnSessionClear(chapter: ChapterScope): Promise<void> {
  return appDatabase.changeLearnerData(async () => {
    await table.put({
      ...chapter,
      version: 1,
      savedAt: Date.now(),
      mode: "learn",
      exercises: {
        [PENDING_CLEAR_ID]: {
          exerciseId: PENDING_CLEAR_ID,
          attempts: 0,
          userAnswer: null,
          isSkipped: false,
          isCorrect: false,
          showAnswer: false,
          isCompleted: false,
        },
      },
      currentExerciseId: PENDING_CLEAR_ID,
      exerciseOrderIds: [PENDING_CLEAR_ID],
      persistedProgressIds: [],
      startTime: null,
      totalPausedDuration: 0,
      pendingClear: true,
      syncStatus: "pending",
    });
    await clearLearnSessionVersion(chapter);
  });
}
