import { createContext, type ReactNode, useContext } from "react";
import { useExerciseNavigationGuard } from "@/player/leaving/ExerciseNavigationGuardProvider";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import type { Submission } from "@/state/session/exerciseStatus";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useChapterEnd } from "./useChapterEnd";
import { useLearnControls } from "./useLearnControls";

function useLearnExercise() {
  const { exercise, persistLearnDraft } = useChapterRun();
  const { sessionService, context } = useExerciseSession();
  const { confirmBeforeLeave } = useExerciseNavigationGuard();
  useChapterEnd();

  /** Gives the exercise's status after this answer. */
  function submit(submission: Submission) {
    sessionService.send({ type: "SUBMIT_ANSWER", exerciseId: exercise.id, ...submission });
    persistLearnDraft();
    return sessionService.getSnapshot().context.exercises[exercise.id];
  }

  return {
    ...useLearnControls(),
    status: context.exercises[exercise.id],
    submit,
    confirmBeforeLeave,
  };
}

type LearnExercise = ReturnType<typeof useLearnExercise>;

const LearnExerciseContext = createContext<LearnExercise | null>(null);

/** One question's share of the player's session, which itself keeps the draft and the progress. */
export function STLearnExerciseProvider({ children }: { children: ReactNode }) {
  return <LearnExerciseContext value={useLearnExercise()}>{children}</LearnExerciseContext>;
}

/** Nothing in test mode. */
export function useOptionalSTLearnExercise(): LearnExercise | null {
  return useContext(LearnExerciseContext);
}

export function useSTLearnExercise(): LearnExercise {
  const learn = useOptionalSTLearnExercise();
  if (learn) return learn;
  throw new Error(
    "useSTLearnExercise must be used within STLearnExerciseProvider (ST Learn mode).",
  );
}
