import { useRef } from "react";
import { clearChapterExerciseDraft } from "@/data/drafts/chapterExerciseDraft";
import { showToast } from "@/frame/toast/showToast";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useUserService } from "@/state/user/UserProvider";
import { countAttempt, recordChapterCompletion } from "./chapterCompletion";
import type { PlayedChapter } from "./playedChapter";

const NOT_SAVED = "Your result could not be saved. Please finish the exercise again.";

/** A finish whose completion cannot be stored leaves the learner here, free to finish again. */
export function useFinishSession({ courseId, chapterId, allExercises }: PlayedChapter) {
  const { sessionService, context } = useExerciseSession();
  const { context: course } = useCourseState();
  const userService = useUserService();
  const isFinishing = useRef(false);

  return async function handleSubmitAllAnswers(): Promise<void> {
    if (isFinishing.current) return;
    isFinishing.current = true;
    const chapter = { courseId, chapterId };
    clearChapterExerciseDraft(courseId, chapterId, context.mode);
    sessionService.send({ type: "FINISH_SESSION" });

    if (!(await recordChapterCompletion(userService, chapter, context.mode))) {
      isFinishing.current = false;
      // A completed session would drop further answers, and let the learner leave unasked.
      sessionService.send({ type: "RESUME_SESSION" });
      showToast("error", NOT_SAVED, { announce: "assertive" });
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
