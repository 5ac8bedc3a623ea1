import { useState } from "react";
import { useQuestionMoves } from "@/player/action-bar/questionMoves";
import { useExerciseActions } from "@/player/actions/useExerciseActions";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import { useExerciseQuestionNavigation } from "@/player/session/useExerciseQuestionNavigation";
import { useSystemActionExercise } from "@/practice/useSystemActionExercise";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { revealQuestionCard } from "./questionFocus";
import { canSubmitAnswer, questionOf } from "./questionState";
import { useEditedAnswer } from "./useEditedAnswer";
import { useOverlays } from "./useOverlays";

export type QuestionScreen = ReturnType<typeof useQuestionScreen>;

/** The state of the question on screen and the operations on it; both start afresh with each. */
export function useQuestionScreen() {
  const { exercise, allExercises, persistLearnDraft } = useChapterRun();
  const { sessionService, context: session } = useExerciseSession();
  const question = questionOf(exercise, session);
  const overlays = useOverlays();
  const [userAnswer, setUserAnswer] = useEditedAnswer(question.status);
  const [optionGroupResetKey, setOptionGroupResetKey] = useState(0);
  const [guidedModeEnabled, setGuidedModeEnabled] = useState(false);
  const [systemActionStarted, setSystemActionStarted] = useState(false);

  const practice = useSystemActionExercise({
    exercise,
    allExercises,
    guidedModeEnabled,
    sessionMode: session.mode,
    sessionService,
    currentStatus: question.status,
    setSystemActionStarted,
    setLearnSystemActionReviewOpen: (open) =>
      open ? overlays.show("reviewSteps") : overlays.close(),
  });
  const actions = useExerciseActions({
    question,
    userAnswer,
    guidedModeEnabled,
    overlays,
    setSystemActionStarted,
    getPanelAnswers: () => practice.systemActionUserAnswerRef.current[exercise.id] ?? null,
  });
  const navigation = useExerciseQuestionNavigation();
  const moves = useQuestionMoves({
    onNext: navigation.handleNext,
    onPrev: navigation.handlePrev,
    onSkip: actions.handleSkipQuestion,
    onFinishExercise: actions.handleFinishExerciseRequest,
  });

  function tryAgain() {
    if (question.marking !== "action") {
      sessionService.send({ type: "CLEAR_ANSWER_FOR_RETRY", exerciseId: exercise.id });
      setOptionGroupResetKey((key) => key + 1);
      persistLearnDraft();
    } else if (question.hasTargetFile) void practice.handlePrepareRetry();
    overlays.close();
    revealQuestionCard();
  }

  return {
    question,
    overlays,
    practice,
    actions,
    moves,
    userAnswer,
    setUserAnswer,
    optionGroupResetKey,
    guidedModeEnabled,
    toggleGuidedMode: () => setGuidedModeEnabled(!guidedModeEnabled),
    systemActionStarted,
    submitEnabled: canSubmitAnswer(question, { userAnswer, systemActionStarted }),
    tryAgain,
  };
}
