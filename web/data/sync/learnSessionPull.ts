import { appDatabase } from "@/data/database/appDatabase";
import { getLearnSessionVersion, setLearnSessionVersion } from "@/data/database/syncVersions";
import { applyLearnChapterExerciseDraft } from "@/data/drafts/chapterExerciseDraft";
import { isValidDraft, removeMirror } from "@/data/drafts/draftMirror";
import {
  deleteChapterLearnSession,
  getLearnSessionsOfCourse,
} from "@/data/drafts/learnSessionRows";
import { isPreviewActive } from "@/data/preview/previewFlag";
import { awaitsUpload } from "@/data/records/syncStatus";
import { type Caller, listLearnSessionsFromServer } from "@/data/server/apiService";
import { signedInUserId } from "@/data/users/userRows";
import { learnSessionOutbox } from "./outbox";

/**
 * Takes the server's newer drafts of a course and drops those that it has finished; a chapter with
 * changes of its own is left alone.
 */
export async function syncLearnSessionsDownstream(user: Caller, courseId: string): Promise<void> {
  const userId = user.id;
  const uploadedMeanwhile = learnSessionOutbox.watchForUploads();
  const listed = await listLearnSessionsFromServer(user, courseId);
  await appDatabase.changeLearnerData(async () => {
    // During a preview the mirror is out of reach, and would be left behind the table.
    if (signedInUserId() !== userId || uploadedMeanwhile() || isPreviewActive()) return;
    const rows = await getLearnSessionsOfCourse(userId, courseId);

    // The list holds every session that the server keeps, so one that it lacks was finished.
    const listedIds = new Set(listed.map((session) => session.chapterId));
    for (const row of rows) {
      if (awaitsUpload(row) || listedIds.has(row.chapterId)) continue;
      await deleteChapterLearnSession(row);
      // A mirror left behind would be uploaded again and revive the finished chapter.
      removeMirror(row, "learn");
    }

    const protectedIds = new Set(rows.filter(awaitsUpload).map((row) => row.chapterId));
    for (const { chapterId, draft: sent, sessionVersion } of listed) {
      if (protectedIds.has(chapterId) || !isValidDraft(sent) || sent.mode !== "learn") continue;
      const chapter = { userId, courseId, chapterId };
      if (sessionVersion <= (await getLearnSessionVersion(chapter))) continue;
      const draft = { ...sent, courseId, chapterId };
      await appDatabase.chapterLearnSessions.put({
        ...draft,
        userId,
        sessionVersion,
        syncStatus: "synced",
      });
      await setLearnSessionVersion(chapter, sessionVersion);
      applyLearnChapterExerciseDraft(userId, draft);
    }
  });
}
