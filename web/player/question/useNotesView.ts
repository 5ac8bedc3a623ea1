import { useLearningEventWhenActive } from "@/frame/learning-events/useLearningEvents";
import { useChapterRun } from "@/player/session/ChapterRunProvider";

/** Records each time that the question's explanation comes into view. */
export function useNotesView(isShown: boolean): void {
  const { courseId, chapterId, exercise } = useChapterRun();
  useLearningEventWhenActive(isShown, {
    kind: "exercise_note_view",
    courseId,
    chapterId,
    itemId: exercise.id,
  });
}
