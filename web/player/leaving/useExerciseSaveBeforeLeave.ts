import { useEffect, useEffectEvent } from "react";
import type { ExerciseRecord } from "@/data/records/exercise";
import { isActionExercise } from "@/exercise/model/templates";
import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";
import { dismissGuidedPanel } from "@/practice/panel/panelWindow";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useExerciseNavigationGuard } from "./ExerciseNavigationGuardProvider";

/** Tells the guard how a learn session is put away when the learner leaves it unfinished. */
export function useExerciseSaveBeforeLeave(
  exercise: ExerciseRecord,
  persistLearnDraft: () => void,
) {
  const { registerSaveBeforeLeave } = useExerciseNavigationGuard();
  const { exitSkippedReview } = useSkippedQuestionsReview();
  const { resetSession } = useExerciseSession();

  const saveSessionDraftBeforeLeave = useEffectEvent(() => {
    if (isActionExercise(exercise)) dismissGuidedPanel();
    persistLearnDraft();
    exitSkippedReview();
    resetSession();
  });

  useEffect(() => {
    registerSaveBeforeLeave(() => saveSessionDraftBeforeLeave());
    return () => registerSaveBeforeLeave(null);
  }, [registerSaveBeforeLeave]);
}
