import type { Unlisten } from "@/bridge/events";
import {
  broadcast,
  exerciseCompleted,
  modeEvent,
  type PanelAnswers,
  type PanelMode,
  stepsEvent,
  userAnswersFromPanel,
} from "@/bridge/panelProtocol";
import type { StepAnswer } from "@/data/records/answer";
import type { ExerciseRecord } from "@/data/records/exercise";
import { stepInstructionText } from "@/exercise/steps/stepInstruction";
import { setCaptureArmed } from "@/practice/capture/captureArming";
import { dismissGuidedPanel, hideGuidedPanel, showGuidedPanel } from "@/practice/panel/panelWindow";
import { storeInstruction } from "@/practice/speech/currentInstruction";
import { toSpeakableText } from "@/practice/speech/speakableText";

export type StepAnswerStore = Record<string, StepAnswer[] | null | undefined>;

/** Arms key capture and hands the panel the exercise. In flight mode the panel stays hidden. */
export async function startPanelExchange(exercise: ExerciseRecord, mode: PanelMode): Promise<void> {
  const steps = exercise.data.templateData?.steps ?? [];
  const [firstStep] = steps;
  // Disarming first also discards the keys of an earlier attempt.
  if (mode === "flight") await hideGuidedPanel();
  const arming = setCaptureArmed(true);
  if (mode === "guided" && firstStep) {
    storeInstruction(toSpeakableText(stepInstructionText(firstStep)));
  }
  broadcast(stepsEvent, { exerciseId: exercise.id, steps });
  broadcast(modeEvent, mode);
  await arming;
  if (mode === "guided") await showGuidedPanel();
}

/** Keeps what the panel reports for this exercise. A late completion never shortens it. */
export function collectPanelAnswers(exerciseId: string, store: StepAnswerStore): Unlisten {
  const answersIn = (payload: PanelAnswers | null) =>
    payload?.exerciseId === exerciseId && Array.isArray(payload.userAnswers)
      ? payload.userAnswers
      : undefined;

  const stopAnswers = userAnswersFromPanel.listen((payload) => {
    store[exerciseId] = answersIn(payload) ?? store[exerciseId];
  });
  const stopCompletion = exerciseCompleted.listen((payload) => {
    dismissGuidedPanel();
    const answers = answersIn(payload);
    console.info("[LEARNER] exerciseCompleted", { exerciseId, answers: answers?.length });
    if (answers && answers.length >= (store[exerciseId]?.length ?? 0)) store[exerciseId] = answers;
  });
  return () => {
    stopAnswers();
    stopCompletion();
  };
}
