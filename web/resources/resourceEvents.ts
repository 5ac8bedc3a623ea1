import type { LearningEvent } from "@/data/learning-events/learningEvent";
import type { ChapterText } from "@/data/records/course";
import { paragraphsOf } from "@/state/course/structure/chapterTexts";

/** Where in a course a resource was used. */
export interface ChapterPlace {
  courseId?: string;
  chapterId?: string;
}

/** One event per study text that has content; blank texts still count for the numbering. */
export function materialViewEvents(
  studyTexts: readonly ChapterText[] | undefined,
  { courseId, chapterId }: ChapterPlace,
): LearningEvent[] {
  return (studyTexts ?? []).flatMap((text, index): LearningEvent[] => {
    if (paragraphsOf(text).length === 0) return [];
    const itemId = chapterId ? `${chapterId}:note:${index + 1}` : undefined;
    return [{ kind: "material_view", courseId, chapterId, itemId }];
  });
}

export function chapterSummaryViewEvent({ courseId, chapterId }: ChapterPlace): LearningEvent {
  return { kind: "chapter_summary_view", courseId, chapterId, itemId: chapterId };
}

export function videoPlayEvent(url: string, { courseId, chapterId }: ChapterPlace): LearningEvent {
  return { kind: "video_play", courseId, chapterId, itemId: url };
}

export function exerciseAttemptEvent(
  attempt: ChapterPlace & { isSpellingTool: boolean; exerciseId: string },
): LearningEvent {
  const { isSpellingTool, courseId, chapterId, exerciseId } = attempt;
  const kind = isSpellingTool ? "spelling_attempt" : "exercise_attempt";
  return { kind, courseId, chapterId, itemId: exerciseId };
}
