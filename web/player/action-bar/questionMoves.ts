import type { LearningMode } from "@/data/records/learningMode";
import type { Shortcut } from "@/frame/shortcuts/useKeyboardShortcuts";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";
import { useExerciseQuestionNavigation } from "@/player/session/useExerciseQuestionNavigation";
import { useExerciseSession } from "@/state/session/useExerciseSession";

interface MoveHandlers {
  onNext: () => void;
  onPrev: () => void;
  onSkip: () => void;
  onFinishExercise: () => void;
}

/** The ways on from a question. Buttons and chords both read this, so they cannot disagree. */
export interface QuestionMoves extends MoveHandlers {
  mode: LearningMode;
  reviewActive: boolean;
  skippedCount: number;
  canGoNext: boolean;
  canGoPrev: boolean;
  canSkip: boolean;
  onReviewSkipped: () => void;
}

export function useQuestionMoves(handlers: MoveHandlers): QuestionMoves {
  const { exercise } = useChapterRun();
  const { mode, exercises: statuses } = useExerciseSession().context;
  const { reviewActive, skippedCount, enterSkippedReview } = useSkippedQuestionsReview();
  const { canGoNext, effectiveHasPrev } = useExerciseQuestionNavigation();
  return {
    ...handlers,
    mode,
    reviewActive,
    skippedCount,
    canGoNext: reviewActive || canGoNext,
    canGoPrev: effectiveHasPrev,
    canSkip: !reviewActive && !statuses[exercise.id]?.isCompleted,
    onReviewSkipped: enterSkippedReview,
  };
}

export function moveShortcuts(moves: QuestionMoves): Shortcut[] {
  const { reviewActive, skippedCount } = moves;
  const canReview = !reviewActive && skippedCount > 0;
  return [
    { key: "o", enabled: reviewActive, handler: moves.onNext },
    { key: "o", enabled: moves.canSkip, handler: moves.onSkip },
    { key: "p", enabled: moves.canGoPrev, handler: moves.onPrev },
    { key: "n", enabled: moves.canGoNext, handler: moves.onNext },
    { key: "o", shift: true, enabled: canReview, handler: moves.onReviewSkipped },
    { key: "f", handler: moves.onFinishExercise },
  ];
}
