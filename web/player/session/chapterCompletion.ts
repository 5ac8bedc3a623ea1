import { isPreviewActive } from "@/data/preview/previewFlag";
import { isChapterCompletedInMode } from "@/data/progress/progressByMode";
import type { LearningMode } from "@/data/records/learningMode";
import { courseCustomData } from "@/data/users/productProps";
import { recordAction } from "@/state/course/navigation/chapterStart";
import {
  incrementChapterAttemptCount,
  readChapterAttemptCounts,
} from "@/state/session/attemptCounts";
import type { UserActor } from "@/state/user/userMachine";
import { whenUserIdle } from "@/state/user/whenUserIdle";

interface ChapterAddress {
  courseId: string;
  chapterId: string;
}

function isTestCompleted(userService: UserActor, chapter: ChapterAddress): boolean {
  const actions = userService.getSnapshot().context.progress?.actions;
  return isChapterCompletedInMode(actions, { ...chapter, mode: "test" });
}

/** Records that the chapter's test was taken, unless the learner's progress says so already. */
export function sendTestCompletion(userService: UserActor, chapter: ChapterAddress): void {
  const { user } = userService.getSnapshot().context;
  if (!user || isTestCompleted(userService, chapter)) return;
  const { courseId, chapterId: id } = chapter;
  recordAction(userService, { type: "CHAPTER_COMPLETE", id, courseId, mode: "test" });
}

/**
 * Waits for the session's progress to be stored. False when a test's completion is still missing
 * afterwards: having sent it earlier proves nothing, since that store may have failed.
 */
export async function recordChapterCompletion(
  userService: UserActor,
  chapter: ChapterAddress,
  mode: LearningMode,
): Promise<boolean> {
  await whenUserIdle(userService);
  if (mode !== "test" || isPreviewActive()) return true;
  sendTestCompletion(userService, chapter);
  await whenUserIdle(userService);
  return isTestCompleted(userService, chapter);
}

export function countAttempt(
  userService: UserActor,
  { courseId, chapterId }: ChapterAddress,
  mode: LearningMode,
): void {
  const { user } = userService.getSnapshot().context;
  if (!user) return;
  const counts = readChapterAttemptCounts(courseCustomData(user, courseId));
  const chapterExerciseAttemptCounts = incrementChapterAttemptCount(counts, chapterId, mode);
  userService.send({ type: "ADD_CUSTOM_DATA", courseId, data: { chapterExerciseAttemptCounts } });
}
