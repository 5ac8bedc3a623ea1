import { useRef } from "react";
import { clearChapterExerciseDraft } from "@/data/drafts/chapterExerciseDraft";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useUser } from "@/state/user/UserProvider";
import { countAttempt, recordChapterCompletion } from "./chapterCompletion";
import type { PlayedChapter } from "./playedChapter";

/** A finish whose completion cannot be stored leaves the learner here, free to finish again. */
export function useFinishSession({ courseId, chapterId, allExercises }: PlayedChapter) {
  const { sessionService, context } = useExerciseSession();
  const { context: course } = useCourseState();
  const { context: userService } = useUser();
  const isFinishing = useRef(false);

  return async function finishSession(): Promise<void> {
    if (isFinishing.current) return;
    isFinishing.current = true;
    const chapter = { courseId, chapterId };
    clearChapterExerciseDraft(courseId, chapterId, context.mode);
    sessionService.send({ type: "FINISH_SESSION" });

    if (!(await recordChapterCompletion(userService, chapter, context.mode))) {
      isFinishing.current = false;
      return;
    }
    countAttempt(userService, chapter, context.mode);

    // The chapter ends the way that Next on its last question ends it.
    const last = allExercises.at(-1);
    if (!last || !course.getSnapshot().matches("exerciseSelected")) return;
    course.send({ type: "SELECT_EXERCISE", id: last.id });
    course.send({ type: "NEXT" });
  };
}
