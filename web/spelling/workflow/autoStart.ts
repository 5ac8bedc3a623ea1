import { setAutoStartLearnChapter } from "@/data/drafts/autoStartChapter";
import { setChapterSessionMode, setNextSessionMode } from "@/data/drafts/sessionModes";
import type { LearningMode } from "@/data/records/learningMode";

/** Has the chapter page go straight on to the exercises, in either mode. */
export function markForAutoStart(courseId: string, chapterId: string, mode: LearningMode): void {
  setAutoStartLearnChapter(chapterId);
  setNextSessionMode(courseId, mode);
  setChapterSessionMode(courseId, chapterId, mode);
}
