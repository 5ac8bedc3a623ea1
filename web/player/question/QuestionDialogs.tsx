import { alwaysPassMessage } from "@/exercise/model/notes";
import { useTranslation } from "@/frame/translations/i18n";
import { FeedbackDialog } from "@/player/dialogs/FeedbackDialog";
import { FinishExerciseDialog } from "@/player/dialogs/FinishExerciseDialog";
import { NotesDialog } from "@/player/dialogs/NotesDialog";
import { ReviewStepsDialog } from "@/player/dialogs/ReviewStepsDialog";
import { SkipLastQuestionDialog } from "@/player/dialogs/SkipLastQuestionDialog";
import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";
import { useExerciseQuestionNavigation } from "@/player/session/useExerciseQuestionNavigation";
import { revealQuestionCard } from "./questionFocus";
import { useNotesView } from "./useNotesView";
import type { QuestionScreen } from "./useQuestionScreen";

const UNCHECKED_NOTES =
  "Please activate the next button to continue, as the validation related to this question has not yet been implemented";

/** The dialogs that a question can open, and where each of their buttons leads. */
export function QuestionDialogs({ screen }: { screen: QuestionScreen }) {
  const { question, overlays, actions, practice, tryAgain } = screen;
  const { shown, close } = overlays;
  const { t } = useTranslation("exercise");
  const { reviewActive, isOnLastSkipped } = useSkippedQuestionsReview();
  const { isLastExercise, handleNext } = useExerciseQuestionNavigation();
  const leadsToResults = isLastExercise && !reviewActive;

  const revealsNotes = shown === "notes" || (shown === "feedback" && !question.attemptsRemaining);
  useNotesView(revealsNotes && question.explanation !== "");

  const onwardLabel = isOnLastSkipped ? "Go to all question" : "Next Question";
  const afterFeedback = {
    advanceButtonLabel: leadsToResults ? "View results" : onwardLabel,
    onAdvance() {
      close();
      if (leadsToResults) actions.advanceFeedbackFromLastExercise();
      else handleNext();
    },
  };

  function advanceFromNotes() {
    if (isLastExercise) return actions.handleFinishExerciseRequest();
    close();
    handleNext();
    revealQuestionCard();
  }

  return (
    <>
      <NotesDialog
        isOpen={shown === "notes"}
        notes={question.explanation || UNCHECKED_NOTES}
        advanceButtonLabel={isLastExercise ? "Finish Exercise" : "Next Question"}
        onAdvance={advanceFromNotes}
      />
      {question.isAlwaysPass ? (
        <NotesDialog
          {...afterFeedback}
          isOpen={shown === "feedback"}
          notes={alwaysPassMessage({
            isLastExercise: leadsToResults,
            notes: question.explanation,
            messages: {
              viewResults: t("dynamicAnswer.alwaysPassViewResults"),
              continue: t("dynamicAnswer.alwaysPassContinue"),
            },
          })}
        />
      ) : (
        <FeedbackDialog
          {...afterFeedback}
          isOpen={shown === "feedback"}
          question={question}
          differences={actions.differences}
          onTryAgain={tryAgain}
          onReviewSteps={() => overlays.show("reviewSteps")}
          onExpectedOutcome={() => void practice.handleOpenSystemActionTargetFile().then(close)}
          onOpenFiles={practice.handleOpenFiles}
        />
      )}
      <ReviewStepsDialog
        isOpen={shown === "reviewSteps"}
        question={question}
        onClose={close}
        onTryAgain={tryAgain}
        onOpenTargetFile={practice.handleOpenSystemActionTargetFile}
      />
      <FinishExerciseDialog
        isOpen={shown === "finish"}
        onClose={close}
        onContinue={close}
        onFinish={actions.confirmFinishExercise}
      />
      <SkipLastQuestionDialog
        isOpen={shown === "skipLast"}
        onCancel={close}
        onConfirm={actions.handleSubmitAllFromSkip}
      />
    </>
  );
}
