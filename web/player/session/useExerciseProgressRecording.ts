import { useEffect, useState } from "react";
import { clearChapterExerciseDraft } from "@/data/drafts/chapterExerciseDraft";
import { ErrorMessages } from "@/data/errors/errorMessages";
import type { NewProgressAction } from "@/data/records/progress";
import { marksFor } from "@/exercise/model/templates";
import { showToast } from "@/frame/toast/showToast";
import { recordAction } from "@/state/course/navigation/chapterStart";
import { isDealtWith, isEveryExerciseCompleted, isFinished } from "@/state/session/exerciseStatus";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useUserService, useUserValue } from "@/state/user/UserProvider";
import type { UserActor } from "@/state/user/userMachine";
import { sendTestCompletion } from "./chapterCompletion";
import type { PlayedChapter } from "./playedChapter";
import { useSkippedQuestionsReview } from "./SkippedQuestionsReviewProvider";

const NOT_SAVED = "Your last answer could not be added to your progress.";

/** A write also fails when only the totals do, and then the answer itself is safe. */
function isStored(userService: UserActor, { id, timestamp }: NewProgressAction): boolean {
  const actions = userService.getSnapshot().context.progress?.actions ?? [];
  return actions.some((one) => one.id === id && Number(one.timestamp) === Number(timestamp));
}

/** Turns the session into progress actions, and returns the exercises recorded so far. */
export function useExerciseProgressRecording(chapter: PlayedChapter): ReadonlySet<string> {
  const { courseId, chapterId, allExercises } = chapter;
  const { mode, exercises: statuses, persistedProgressIds } = useExerciseSession().context;
  const userService = useUserService();
  const isSignedIn = useUserValue(({ user }) => user !== null);
  const { reviewActive } = useSkippedQuestionsReview();
  // A restored draft also lists what earlier attempts recorded; this one's answers still count.
  const [savedProgressIds] = useState(
    () => new Set(persistedProgressIds.filter((id) => isFinished(statuses[id]))),
  );

  useEffect(() => {
    if (!isSignedIn) return;
    for (const exercise of allExercises) {
      const status = statuses[exercise.id];
      if (!status || !isFinished(status) || savedProgressIds.has(exercise.id)) continue;
      savedProgressIds.add(exercise.id);
      const { isCorrect, userAnswer } = status;
      const score = marksFor(exercise, isCorrect);
      const data = userAnswer === null ? { score, exercise } : { score, userAnswer, exercise };
      recordAction(userService, {
        type: "EXERCISE_COMPLETE",
        id: exercise.id,
        courseId,
        mode,
        data,
      });
    }
  }, [allExercises, courseId, mode, savedProgressIds, statuses, isSignedIn, userService]);

  useEffect(() => {
    const failures = userService.on("ACTION_FAILED", ({ action, error }) => {
      // The writes that a sign-out cuts short are still stored.
      if (action.type !== "EXERCISE_COMPLETE" || error === ErrorMessages.PLEASE_LOG_IN) return;
      if (isStored(userService, action)) return;
      // It is sent again with the next answer, or when the draft is resumed.
      savedProgressIds.delete(action.id);
      showToast("error", NOT_SAVED, { id: "answer-not-saved", announce: "polite" });
    });
    return () => failures.unsubscribe();
  }, [savedProgressIds, userService]);

  // Neither condition turns false again within a session, so each effect runs once.
  const isTestAtItsEnd = mode === "test" && isDealtWith(statuses[allExercises.at(-1)?.id ?? ""]);
  useEffect(() => {
    if (isTestAtItsEnd) sendTestCompletion(userService, { courseId, chapterId });
  }, [isTestAtItsEnd, userService, courseId, chapterId]);

  const isAllLearnt =
    mode === "learn" && !reviewActive && isEveryExerciseCompleted(allExercises, statuses);
  useEffect(() => {
    if (isAllLearnt) clearChapterExerciseDraft(courseId, chapterId, "learn");
  }, [isAllLearnt, courseId, chapterId]);

  return savedProgressIds;
}
