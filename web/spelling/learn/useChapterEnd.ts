import { useEffect, useEffectEvent, useState } from "react";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";
import { isEveryExerciseCompleted, isFinished } from "@/state/session/exerciseStatus";
import { useExerciseSession } from "@/state/session/useExerciseSession";

const END_DELAY_MS = 200;

/** Moves on to the result by itself once every question is answered. */
export function useChapterEnd(): void {
  const { exercise, allExercises, handleSubmitAllAnswers } = useChapterRun();
  const { exercises: statuses, sessionStatus } = useExerciseSession().context;
  const { reviewActive } = useSkippedQuestionsReview();
  const status = statuses[exercise.id];
  const [wasOpen] = useState(!isFinished(status));

  // A last miss reveals the spelling, which the learner must have time to hear and practise.
  const isRevealing = wasOpen && !status?.isCorrect;
  const isOver =
    sessionStatus === "active" &&
    !reviewActive &&
    !isRevealing &&
    isEveryExerciseCompleted(allExercises, statuses);

  const finish = useEffectEvent(handleSubmitAllAnswers);
  useEffect(() => {
    if (!isOver) return;
    const timer = setTimeout(() => void finish(), END_DELAY_MS);
    return () => clearTimeout(timer);
  }, [isOver]);
}
