import { useEffect, useRef } from "react";
import { CONTENT_ID } from "@/frame/focus/pageFocus";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { rescueQuestionFocus, revealQuestionCard } from "./questionFocus";

export function useFocusOnShow(skipInitialAutoFocus: boolean): void {
  useEffect(() => {
    document.getElementById(CONTENT_ID)?.scrollTo({ top: 0, behavior: "instant" });
    if (!skipInitialAutoFocus) return revealQuestionCard();
  }, [skipInitialAutoFocus]);
}

/** An answer disables controls and a review swaps them, at times the one that has the focus. */
export function useFocusRescue(): void {
  const { exercise } = useChapterRun();
  const status = useExerciseSession().context.exercises[exercise.id];
  const { reviewActive } = useSkippedQuestionsReview();
  const shownWith = useRef({ status, reviewActive });

  useEffect(() => {
    const before = shownWith.current;
    shownWith.current = { status, reviewActive };
    if (before.status !== status || before.reviewActive !== reviewActive) {
      return rescueQuestionFocus();
    }
  }, [status, reviewActive]);
}
