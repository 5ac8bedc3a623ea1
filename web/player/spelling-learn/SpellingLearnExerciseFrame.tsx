import type { ReactNode } from "react";
import { Card } from "@/frame/controls/Card";
import { ExerciseActionBar } from "@/player/action-bar/ExerciseActionBar";
import { FinishExerciseCard } from "@/player/action-bar/FinishExerciseCard";
import { moveShortcuts, useQuestionMoves } from "@/player/action-bar/questionMoves";
import { useScreenShortcuts } from "@/player/action-bar/useScreenShortcuts";
import { SkippedQuestionsBanner } from "@/player/card/SkippedQuestionsBanner";
import { FinishExerciseDialog } from "@/player/dialogs/FinishExerciseDialog";
import { useFocusRescue } from "@/player/question/useQuestionFocus";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import styles from "./SpellingLearnExerciseFrame.module.css";

/** What the spelling course's learn provider does for the frame's buttons and chords. */
export interface SpellingLearnControls {
  next(): void;
  prev(): void;
  skip(): void;
  handleFinishExerciseRequest(): void;
  confirmFinishExercise(): void;
  handleContinueToSkipped(): void;
  isFinishConfirmOpen: boolean;
  closeFinishConfirm(): void;
}

/** The position, the bar and the finish card around a spelling exercise in learn mode. */
export function SpellingLearnExerciseFrame(props: {
  controls: SpellingLearnControls;
  children: ReactNode;
}) {
  const { controls, children } = props;
  const { currentIndex, allExercises } = useChapterRun();
  const moves = useQuestionMoves({
    onNext: controls.next,
    onPrev: controls.prev,
    onSkip: controls.skip,
    onFinishExercise: controls.handleFinishExerciseRequest,
  });
  useScreenShortcuts(moveShortcuts(moves), controls.isFinishConfirmOpen);
  useFocusRescue();

  return (
    <div className={styles.column}>
      <SkippedQuestionsBanner />
      <p className={styles.position}>{`${currentIndex + 1} / ${allExercises.length}`}</p>
      <Card className={styles.column}>
        <div data-question-focus tabIndex={-1} className="suppress-tabindex-focus">
          {children}
        </div>
        <ExerciseActionBar moves={moves} />
      </Card>
      <FinishExerciseCard moves={moves} />
      <FinishExerciseDialog
        isOpen={controls.isFinishConfirmOpen}
        onClose={controls.closeFinishConfirm}
        onContinue={controls.handleContinueToSkipped}
        onFinish={controls.confirmFinishExercise}
      />
    </div>
  );
}
