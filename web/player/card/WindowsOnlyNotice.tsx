import { Alert } from "@/frame/controls/Alert";
import { Button } from "@/frame/controls/Button";
import styles from "./notices.module.css";

export function WindowsOnlyNotice({ onSkip }: { onSkip: () => void }) {
  return (
    <Alert variant="warning" aria-live="polite" aria-atomic>
      <div className={styles.stack}>
        <strong>This exercise requires Windows</strong>
        <p>
          This question uses Windows-only features and cannot be completed on Mac. You can skip it
          and continue to the next question.
        </p>
        <div>
          <Button
            aria-label="Skip this Windows-only question and move to the next"
            onClick={onSkip}
          >
            Skip this question
          </Button>
        </div>
      </div>
    </Alert>
  );
}
