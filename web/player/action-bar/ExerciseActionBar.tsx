import { ArrowRight, Send } from "lucide-react";
import { Button } from "@/frame/controls/Button";
import styles from "./actionBar.module.css";
import type { QuestionMoves } from "./questionMoves";

interface ExerciseActionBarProps {
  moves: QuestionMoves;
  /** Without it the bar has no Submit button. */
  submit?: { enabled: boolean; onSubmit: () => void };
  isSystemActionExercise?: boolean;
}

const NEXT = { "aria-label": "Next question", shortcutTooltip: "Next question (Alt + N)" };
const ARROW = <ArrowRight aria-hidden />;

export function ExerciseActionBar({
  moves,
  submit,
  isSystemActionExercise,
}: ExerciseActionBarProps) {
  const { reviewActive, mode, onNext } = moves;
  const offersNext = moves.canGoNext && !reviewActive;

  return (
    <div className={styles.bar}>
      <div className={styles.group}>
        {submit && (
          <Button
            icon={<Send aria-hidden />}
            shortcutTooltip="Submit answer (Alt + S)"
            disabled={!submit.enabled}
            onClick={submit.onSubmit}
          >
            Submit Answer
          </Button>
        )}
        {offersNext && mode === "test" && (
          <Button
            {...NEXT}
            variant="ghost"
            className={styles.tinted}
            iconEnd={isSystemActionExercise && ARROW}
            onClick={onNext}
          >
            Next Question
          </Button>
        )}
        {(reviewActive || moves.canSkip) && (
          <Button
            variant="ghost"
            className={styles.tinted}
            iconEnd={ARROW}
            aria-label={reviewActive ? "Go to next skipped question" : "Skip for now"}
            shortcutTooltip="Skip for now (Alt + O)"
            onClick={reviewActive ? onNext : moves.onSkip}
          >
            Skip for now
          </Button>
        )}
      </div>
      <div className={styles.group}>
        {offersNext && mode === "learn" && (
          <Button {...NEXT} variant="secondary" iconEnd={ARROW} onClick={onNext}>
            Next Question
          </Button>
        )}
        <Button
          variant="secondary"
          aria-label="Previous question"
          shortcutTooltip="Previous question (Alt + P)"
          disabled={!moves.canGoPrev}
          onClick={moves.onPrev}
        >
          ‹ Previous Question
        </Button>
      </div>
    </div>
  );
}
