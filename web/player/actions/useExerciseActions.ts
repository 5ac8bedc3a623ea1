import { useChapterRun } from "@/player/session/ChapterRunProvider";
import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";
import { useExerciseQuestionNavigation } from "@/player/session/useExerciseQuestionNavigation";
import { dismissGuidedPanel } from "@/practice/panel/panelWindow";
import { isEveryExerciseCompleted } from "@/state/session/exerciseStatus";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { showQuestionSkippedToast } from "./QuestionSkippedToast";
import { type SubmitInputs, useSubmitAnswer } from "./useSubmitAnswer";

interface ActionInputs extends SubmitInputs {
  setSystemActionStarted: (started: boolean) => void;
}

/** What the learner can do with the question on screen: submit it, skip it, or finish. */
export function useExerciseActions(inputs: ActionInputs) {
  const { overlays, setSystemActionStarted } = inputs;
  const { exercise, allExercises, handleSubmitAllAnswers } = useChapterRun();
  const { sessionService, context } = useExerciseSession();
  const { exitSkippedReview } = useSkippedQuestionsReview();
  const { isLastExercise, forceNextAfterSubmit } = useExerciseQuestionNavigation();

  function putQuestionAway() {
    dismissGuidedPanel();
    setSystemActionStarted(false);
    overlays.close();
  }

  function skip() {
    sessionService.send({ type: "SKIP_EXERCISE", exerciseId: exercise.id });
  }

  function handleSkipQuestion() {
    putQuestionAway();
    if (isLastExercise) return overlays.show("skipLast");
    skip();
    forceNextAfterSubmit();
    showQuestionSkippedToast();
  }

  function handleFinishExerciseRequest() {
    overlays.show("finish");
  }

  function confirmFinishExercise() {
    putQuestionAway();
    exitSkippedReview();
    void handleSubmitAllAnswers();
  }

  function handleSubmitAllFromSkip() {
    skip();
    confirmFinishExercise();
  }

  function advanceFeedbackFromLastExercise() {
    if (isEveryExerciseCompleted(allExercises, context.exercises)) confirmFinishExercise();
    else handleFinishExerciseRequest();
  }

  return {
    ...useSubmitAnswer(inputs),
    handleSkipQuestion,
    handleSubmitAllFromSkip,
    handleFinishExerciseRequest,
    confirmFinishExercise,
    advanceFeedbackFromLastExercise,
  };
}
