import { useCallback, useEffect, useLayoutEffect, useRef } from "react";
import { saveChapterExerciseDraft } from "@/data/drafts/chapterExerciseDraft";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useChapterAttempt } from "@/state/session/ChapterAttemptProvider";
import { isEveryExerciseCompleted } from "@/state/session/exerciseStatus";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import type { PlayedChapter } from "./playedChapter";

const DEBOUNCE_MS = 300;

/**
 * Saves the learn draft shortly after every change, and returns a function that saves it at once.
 * That one reads the machines, so it sees an event that was sent a moment ago.
 */
export function useLearnDraftAutosave(
  chapter: PlayedChapter,
  maxVisitedIndex: number,
  savedProgressIds: ReadonlySet<string>,
): () => void {
  const { sessionService, context: renderedSession } = useExerciseSession();
  const { context: course } = useCourseState();
  const attempt = useChapterAttempt();

  function save() {
    const { courseId, chapterId, allExercises, exercise } = chapter;
    const sessionState = sessionService.getSnapshot();
    const { mode, exercises, startTime, totalPausedDuration } = sessionState.context;
    const isResumable =
      mode === "learn" &&
      sessionState.matches("active") &&
      !isEveryExerciseCompleted(allExercises, exercises);
    if (!isResumable) return;

    const { currentExercise, currentExerciseIndex } = course.getSnapshot().context;
    saveChapterExerciseDraft({
      courseId,
      chapterId,
      mode,
      exercises,
      currentExerciseId: (currentExercise ?? exercise).id,
      maxVisitedExerciseId: allExercises[Math.max(maxVisitedIndex, currentExerciseIndex)]?.id,
      exerciseOrderIds: allExercises.map(({ id }) => id),
      persistedProgressIds: [...savedProgressIds],
      startTime,
      totalPausedDuration,
      attemptId: attempt?.attemptId,
      chapterAttemptManifest: attempt?.manifest,
    });
  }

  // A submission calls this after waiting for the desktop, when its own render is long past.
  const latestSave = useRef(save);
  useLayoutEffect(() => {
    latestSave.current = save;
  });
  const persistLearnDraft = useCallback(() => latestSave.current(), []);

  // Every change of the session or the attempt restarts the timer.
  useEffect(() => {
    const timer = setTimeout(persistLearnDraft, DEBOUNCE_MS);
    return () => clearTimeout(timer);
  }, [persistLearnDraft, renderedSession, attempt]);

  return persistLearnDraft;
}
