import { Alert } from "@/frame/controls/Alert";
import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";

export function SkippedQuestionsBanner() {
  const { reviewActive, currentSkippedIndex, skippedCount } = useSkippedQuestionsReview();
  if (!reviewActive) return null;
  const position = currentSkippedIndex < 0 ? "—" : currentSkippedIndex + 1;
  return (
    <Alert variant="warning">
      <strong>Skipped Questions</strong>
      <p>{`Question ${position} of ${skippedCount}`}</p>
    </Alert>
  );
}
