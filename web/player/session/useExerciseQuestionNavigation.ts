import { announce } from "@/frame/announcer/announce";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isDealtWith } from "@/state/session/exerciseStatus";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useChapterRun } from "./ChapterRunProvider";
import { useSkippedQuestionsReview } from "./SkippedQuestionsReviewProvider";

/** Moves between questions: through the chapter, or through the queue of a skipped review. */
export function useExerciseQuestionNavigation() {
  const { exercise, allExercises, currentIndex, maxVisitedIndex, persistLearnDraft } =
    useChapterRun();
  const { mode, exercises: statuses } = useExerciseSession().context;
  const { context: course } = useCourseState();
  const review = useSkippedQuestionsReview();

  const hasNext = currentIndex < allExercises.length - 1;
  const isPassable = isDealtWith(statuses[exercise.id]);
  /** The first question after this one, wrapping round, that was neither answered nor skipped. */
  const nextUnattempted = [
    ...allExercises.slice(currentIndex + 1),
    ...allExercises.slice(0, currentIndex),
  ].find(({ id }) => !isDealtWith(statuses[id]));

  function moveOn() {
    if (!review.reviewActive) course.send({ type: "NEXT" });
    else if (!review.isOnLastSkipped) review.goToNextSkipped();
    else {
      review.exitSkippedReview();
      review.jumpToExerciseId(nextUnattempted?.id);
    }
    persistLearnDraft();
  }

  function handleNext() {
    if (mode === "test" && !review.reviewActive && !isPassable) {
      announce("Submit your answer to continue.", "assertive");
    } else moveOn();
  }

  function handlePrev() {
    if (review.reviewActive) review.goToPrevSkipped();
    else course.send({ type: "PREV" });
    persistLearnDraft();
  }

  return {
    hasNext,
    isLastExercise: !hasNext,
    effectiveHasPrev: (review.reviewActive ? review.currentSkippedIndex : currentIndex) > 0,
    /** Whether Next leads anywhere outside the skipped review. */
    canGoNext: currentIndex < maxVisitedIndex || (hasNext && isPassable),
    nextUnattempted,
    handleNext,
    handlePrev,
    /** For the moment right after an answer or a skip, which this render has not seen yet. */
    forceNextAfterSubmit: moveOn,
  };
}
