import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import styles from "./actionBar.module.css";
import type { QuestionMoves } from "./questionMoves";

export function FinishExerciseCard({ moves }: { moves: QuestionMoves }) {
  const { skippedCount } = moves;
  return (
    <Card className={styles.bar}>
      <div>
        <p className={styles.prompt}>Ready to finish the exercise?</p>
        <p className={styles.hint}>Unanswered questions will be marked as skipped</p>
      </div>
      <div className={styles.group}>
        {!moves.reviewActive && (
          <Button
            variant="ghost"
            className={styles.warning}
            aria-label="Review skipped questions"
            shortcutTooltip="Review skipped questions (Alt + Shift + O)"
            disabled={skippedCount === 0}
            onClick={moves.onReviewSkipped}
          >
            {skippedCount === 1 ? "Skipped question" : "Skipped questions"}
            {skippedCount > 0 && ` (${skippedCount})`}
          </Button>
        )}
        <Button
          aria-label="Finish exercise"
          shortcutTooltip="Finish exercise (Alt + F)"
          onClick={moves.onFinishExercise}
        >
          Finish Exercise
        </Button>
      </div>
    </Card>
  );
}
