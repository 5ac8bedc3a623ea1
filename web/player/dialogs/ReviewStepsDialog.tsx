import { ArrowLeft } from "lucide-react";
import { Dialog, Modal, ModalOverlay } from "react-aria-components";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { markAsModal } from "@/frame/dialog/Dialog";
import { classNames } from "@/frame/styles/classNames";
import { AttemptsBox } from "@/player/card/AttemptsBox";
import { QuestionChips } from "@/player/card/QuestionChips";
import { StepInstructions } from "@/player/card/StepInstructions";
import { rescueQuestionFocus } from "@/player/question/questionFocus";
import type { Question } from "@/player/question/questionState";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import { performedStepRows } from "./performedSteps";
import styles from "./ReviewStepsDialog.module.css";

interface ReviewStepsDialogProps {
  isOpen: boolean;
  question: Question;
  onClose: () => void;
  onTryAgain: () => void;
  onOpenTargetFile: () => void;
}

/** Fills the window with an action's instructions and the steps that the learner performed. */
export function ReviewStepsDialog({ isOpen, question, ...props }: ReviewStepsDialogProps) {
  const { currentIndex, allExercises } = useChapterRun();
  const hasTriesLeft = question.attemptsRemaining > 0;

  function close() {
    props.onClose();
    rescueQuestionFocus();
  }

  return (
    <ModalOverlay isOpen={isOpen} isKeyboardDismissDisabled className={styles.window}>
      <Modal>
        <Dialog
          ref={markAsModal}
          aria-label="Review steps"
          className={classNames(styles.page, "suppress-tabindex-focus")}
        >
          <div>
            <Button variant="ghost" icon={<ArrowLeft aria-hidden />} onClick={close}>
              Back To Exercise
            </Button>
          </div>
          <Card className={styles.stack}>
            <div className={styles.head}>
              <QuestionChips
                question={question}
                position={`Question ${currentIndex + 1}/${allExercises.length}`}
              />
              <AttemptsBox attempts={question.attempts} />
            </div>
            <h2 className={classNames(styles.question, "authored-text")}>
              {question.exercise.question}
            </h2>
            <StepInstructions exercise={question.exercise} />
          </Card>
          <PerformedSteps question={question} />
          <div className={styles.foot}>
            {hasTriesLeft && <Button onClick={props.onTryAgain}>Try Again</Button>}
            {!hasTriesLeft && question.hasTargetFile && (
              <Button onClick={props.onOpenTargetFile}>Open Target File</Button>
            )}
          </div>
        </Dialog>
      </Modal>
    </ModalOverlay>
  );
}

function PerformedSteps({ question }: { question: Question }) {
  const rows = performedStepRows(question.exercise, question.status?.userAnswer);
  return (
    <Card as="section" className={styles.stack}>
      <h2>Performed Steps</h2>
      {rows.length === 0 && <p>No steps were recorded for this attempt.</p>}
      {rows.map(({ key, stepIdx, stepTitle, chord }) => (
        <div key={key} className={styles.step}>
          <strong>{`Step ${stepIdx + 1}: ${stepTitle}`}</strong>
          {chord && <p>{`Keystroke: ${chord}`}</p>}
        </div>
      ))}
    </Card>
  );
}
