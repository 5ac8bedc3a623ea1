import { useState } from "react";
import { focusQuestionCard } from "@/player/question/questionFocus";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";
import { useExerciseQuestionNavigation } from "@/player/session/useExerciseQuestionNavigation";
import { isDealtWith, isFinished } from "@/state/session/exerciseStatus";
import { useExerciseSession } from "@/state/session/useExerciseSession";

/** The ways on from a spelling question in learn mode, and the confirmation before finishing. */
export function useLearnControls() {
  const { exercise, allExercises, persistLearnDraft, handleSubmitAllAnswers } = useChapterRun();
  const { sessionService } = useExerciseSession();
  const review = useSkippedQuestionsReview();
  const navigation = useExerciseQuestionNavigation();
  /** What declining to finish leads to: the same question, or a review of the open ones. */
  const [confirmation, setConfirmation] = useState<"resume" | "skippedReview" | null>(null);

  // Read from the machine, since a skip may have been sent a moment ago.
  const statusOf = (id: string) => sessionService.getSnapshot().context.exercises[id];
  const openIds = () => allExercises.map(({ id }) => id).filter((id) => !isFinished(statusOf(id)));
  const skipExercise = (exerciseId: string) =>
    sessionService.send({ type: "SKIP_EXERCISE", exerciseId });

  function confirmFinishExercise() {
    setConfirmation(null);
    review.exitSkippedReview();
    void handleSubmitAllAnswers();
  }

  function finishOrReview() {
    persistLearnDraft();
    if (openIds().length === 0) confirmFinishExercise();
    else setConfirmation("skippedReview");
  }

  function next() {
    const isAtTheEnd = review.reviewActive
      ? review.isOnLastSkipped && !navigation.nextUnattempted
      : navigation.isLastExercise;
    if (isAtTheEnd) finishOrReview();
    else navigation.forceNextAfterSubmit();
  }

  function handleContinueToSkipped() {
    setConfirmation(null);
    if (confirmation !== "skippedReview") return;
    const ids = openIds();
    for (const id of ids) if (!isDealtWith(statusOf(id))) skipExercise(id);
    review.enterSkippedReviewWithIds(ids);
    persistLearnDraft();
    focusQuestionCard();
  }

  return {
    next,
    prev: navigation.handlePrev,
    skip() {
      skipExercise(exercise.id);
      next();
    },
    advanceAfterFeedback: () => (openIds().length === 0 ? confirmFinishExercise() : next()),
    handleFinishExerciseRequest: () =>
      setConfirmation(
        navigation.isLastExercise && openIds().length > 0 ? "skippedReview" : "resume",
      ),
    confirmFinishExercise,
    handleContinueToSkipped,
    isFinishConfirmOpen: confirmation !== null,
    closeFinishConfirm: () => setConfirmation(null),
  };
}
