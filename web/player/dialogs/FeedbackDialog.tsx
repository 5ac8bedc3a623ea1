import { Check, X } from "lucide-react";
import { Button } from "@/frame/controls/Button";
import { VisuallyHidden } from "@/frame/controls/VisuallyHidden";
import { Dialog } from "@/frame/dialog/Dialog";
import { useTranslation } from "@/frame/translations/i18n";
import { AttemptsBox } from "@/player/card/AttemptsBox";
import { rescueQuestionFocus } from "@/player/question/questionFocus";
import type { Question } from "@/player/question/questionState";
import { MAX_ATTEMPTS } from "@/state/session/exerciseStatus";
import { ActionFeedback, AnswerFeedback } from "./FeedbackBody";
import styles from "./feedback.module.css";

interface FeedbackDialogProps {
  isOpen: boolean;
  question: Question;
  differences: string[];
  advanceButtonLabel: string;
  onAdvance: () => void;
  onTryAgain: () => void;
  onReviewSteps: () => void;
  onExpectedOutcome: () => void;
  onOpenFiles: () => void;
}

const TITLES = {
  action: { correct: "Expected outcome achieved", wrong: "Expected outcome not achieved" },
  answer: { correct: "Correct Answer", wrong: "Wrong Answer" },
};

/** The verdict on a learn-mode answer. Only its own buttons lead out of it. */
export function FeedbackDialog(props: FeedbackDialogProps) {
  const { question } = props;
  const isAction = question.marking === "action";
  const verdict = question.status?.isCorrect ? "correct" : "wrong";

  return (
    <Dialog
      isOpen={props.isOpen}
      onClosed={rescueQuestionFocus}
      className={styles.panel}
      title={
        <span className={styles.title} data-verdict={verdict}>
          {verdict === "correct" ? <Check aria-hidden /> : <X aria-hidden />}
          {TITLES[isAction ? "action" : "answer"][verdict]}
        </span>
      }
      titleAside={
        <>
          <VisuallyHidden as="p">{`Attempts ${question.attempts} of ${MAX_ATTEMPTS} used`}</VisuallyHidden>
          <AttemptsBox aria-hidden attempts={question.attempts} />
        </>
      }
      focusableBody={props.differences.length > 0}
      actions={<FeedbackActions {...props} />}
    >
      <div className={styles.body}>
        {isAction ? (
          <ActionFeedback question={question} differences={props.differences} />
        ) : (
          <AnswerFeedback question={question} />
        )}
      </div>
    </Dialog>
  );
}

function FeedbackActions({ question, ...props }: FeedbackDialogProps) {
  const { t } = useTranslation("exercise");
  const isFailedAction = question.marking === "action" && !question.status?.isCorrect;
  const hasTriesLeft = question.attemptsRemaining > 0;
  return (
    <>
      {isFailedAction && (
        <Button variant="secondary" onClick={props.onReviewSteps}>
          Review Steps
        </Button>
      )}
      {hasTriesLeft && <Button onClick={props.onTryAgain}>Try Again</Button>}
      {isFailedAction && !hasTriesLeft && question.hasTargetFile && (
        <Button onClick={props.onExpectedOutcome}>Expected Outcome</Button>
      )}
      {question.showOpenFiles && (
        <Button variant="secondary" onClick={props.onOpenFiles}>
          {t("systemAction.openFiles")}
        </Button>
      )}
      {!isFailedAction && !hasTriesLeft && (
        <Button onClick={props.onAdvance}>{props.advanceButtonLabel}</Button>
      )}
    </>
  );
}
