import { useEffect, useState } from "react";
import { clearChapterExerciseDraft } from "@/data/drafts/chapterExerciseDraft";
import { marksFor } from "@/exercise/model/templates";
import { recordAction } from "@/state/course/navigation/chapterStart";
import { isDealtWith, isEveryExerciseCompleted, isFinished } from "@/state/session/exerciseStatus";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useUserService, useUserValue } from "@/state/user/UserProvider";
import { sendTestCompletion } from "./chapterCompletion";
import type { PlayedChapter } from "./playedChapter";
import { useSkippedQuestionsReview } from "./SkippedQuestionsReviewProvider";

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
