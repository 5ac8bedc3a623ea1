import { createContext, type ReactNode, useContext, useState } from "react";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import type { PlayedChapter } from "./playedChapter";

function useReview({ allExercises, exercise }: PlayedChapter) {
  const { context: course } = useCourseState();
  const { exercises: statuses } = useExerciseSession().context;
  // Fixed when the review starts, so that a question answered in it can be visited again.
  const [queue, setQueue] = useState<readonly string[]>([]);

  const reviewActive = queue.length > 0;
  const skippedOrderedIds = allExercises
    .map(({ id }) => id)
    .filter((id) => statuses[id]?.isSkipped);
  const currentSkippedIndex = queue.indexOf(exercise.id);

  function jumpToExerciseId(id: string | undefined) {
    const target = allExercises.find((one) => one.id === id);
    if (target) course.send({ type: "SELECT_EXERCISE", id: target.id });
  }

  function enterSkippedReviewWithIds(ids: readonly string[]) {
    if (ids.length === 0) return;
    setQueue(ids);
    jumpToExerciseId(ids[0]);
  }

  return {
    reviewActive,
    skippedOrderedIds,
    currentSkippedIndex,
    skippedCount: reviewActive ? queue.length : skippedOrderedIds.length,
    isOnLastSkipped: reviewActive && currentSkippedIndex === queue.length - 1,
    jumpToExerciseId,
    enterSkippedReviewWithIds,
    enterSkippedReview: () => enterSkippedReviewWithIds(skippedOrderedIds),
    exitSkippedReview: () => setQueue([]),
    goToNextSkipped: () => jumpToExerciseId(queue[currentSkippedIndex + 1]),
    goToPrevSkipped: () => jumpToExerciseId(queue[currentSkippedIndex - 1]),
  };
}

export type SkippedQuestionsReview = ReturnType<typeof useReview>;

const ReviewContext = createContext<SkippedQuestionsReview | null>(null);

/** Walks the learner through the questions skipped so far, in chapter order. */
export function SkippedQuestionsReviewProvider(props: {
  chapter: PlayedChapter;
  children: ReactNode;
}) {
  return <ReviewContext value={useReview(props.chapter)}>{props.children}</ReviewContext>;
}

export function useSkippedQuestionsReview(): SkippedQuestionsReview {
  const review = useContext(ReviewContext);
  if (!review) {
    throw new Error("useSkippedQuestionsReview must be used within SkippedQuestionsReviewProvider");
  }
  return review;
}
