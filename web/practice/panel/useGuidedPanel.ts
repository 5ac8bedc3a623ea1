import { useEffect, useState, useSyncExternalStore } from "react";
import { keyPressed, setOsShortcutWatch } from "@/bridge/keyListener";
import {
  broadcast,
  exerciseCompleted,
  modeEvent,
  nativeWatchPatterns,
  panelStepsCompleted,
  speechCurrentInstruction,
  stepsEvent,
  systemActionCaptureArmed,
  userAnswersFromPanel,
} from "@/bridge/panelProtocol";
import { panelAdvanceInstructionStep } from "@/bridge/shell";
import type { ActionStep } from "@/data/records/actionStep";
import { stepInstructionText } from "@/exercise/steps/stepInstruction";
import { readCaptureArmed } from "@/practice/capture/captureArming";
import { guidedKeyOf, useGuidedKeys } from "@/practice/capture/guidedKeys";
import { useGuidedKeyCapture } from "@/practice/capture/useGuidedKeyCapture";
import { speakInstruction } from "@/practice/speech/currentInstruction";
import { toSpeakableText } from "@/practice/speech/speakableText";
import { dismissGuidedPanel } from "./panelWindow";
import { takeRecordedKeys } from "./recordedKeys";
import { nativeWatchPatternsForStep } from "./stepPatterns";
import { type GuidedPanelState, StepWalker } from "./stepWalker";

/** The pause between the last step and the panel's going. */
const COMPLETION_DELAY_MS = 500;

function feedFromEvents(walker: StepWalker): () => void {
  const subscriptions = [
    stepsEvent.listen(({ exerciseId, steps }) =>
      walker.setSteps(exerciseId, steps as ActionStep[]),
    ),
    modeEvent.listen((mode) => walker.setMode(mode)),
    systemActionCaptureArmed.listen((armed) => walker.setArmed(armed)),
    panelAdvanceInstructionStep.listen(() => walker.pressAdvanceShortcut()),
    keyPressed.listen((chord) => {
      const guidedKey = guidedKeyOf(chord);
      if (guidedKey === "hide") dismissGuidedPanel();
      else if (guidedKey !== "speak") walker.pressChord(chord);
    }),
    panelStepsCompleted.listen(() => {
      const { exerciseId, userAnswers } = walker.getState();
      if (exerciseId) broadcast(exerciseCompleted, { exerciseId, userAnswers });
    }),
  ];
  void readCaptureArmed();
  return () => {
    for (const unlisten of subscriptions) unlisten();
  };
}

/** Tells the main window and the native side what to watch for and what to say at this step. */
function usePublishedStep({ mode, steps, currentStepIdx }: GuidedPanelState): void {
  useEffect(() => {
    const step = mode === "guided" ? steps[currentStepIdx] : undefined;
    const patterns = step === undefined ? [] : nativeWatchPatternsForStep(step);
    setOsShortcutWatch(patterns).catch(() => {});
    broadcast(nativeWatchPatterns, patterns);
    const instruction = step === undefined ? "" : stepInstructionText(step);
    broadcast(speechCurrentInstruction, toSpeakableText(instruction));
  }, [mode, steps, currentStepIdx]);
}

function useCompletion({ steps, currentStepIdx }: GuidedPanelState): void {
  useEffect(() => {
    if (steps.length === 0 || currentStepIdx < steps.length) return;
    const timer = setTimeout(() => {
      broadcast(panelStepsCompleted, undefined);
      dismissGuidedPanel();
    }, COMPLETION_DELAY_MS);
    return () => clearTimeout(timer);
  }, [steps, currentStepIdx]);
}

/** The panel's side of an action exercise. One panel page serves one exercise after another. */
export function useGuidedPanel() {
  const [walker] = useState(() => new StepWalker(takeRecordedKeys));
  const state = useSyncExternalStore(walker.subscribe, walker.getState);
  const { exerciseId, mode, userAnswers } = state;
  const currentStep = state.steps[state.currentStepIdx];

  useEffect(() => feedFromEvents(walker), [walker]);
  useEffect(() => {
    if (exerciseId) broadcast(userAnswersFromPanel, { exerciseId, userAnswers });
  }, [exerciseId, userAnswers]);
  usePublishedStep(state);
  useCompletion(state);
  useGuidedKeyCapture(mode === "guided");
  useGuidedKeys({
    hide: dismissGuidedPanel,
    advance: () => walker.pressAdvanceShortcut(),
    speak: () => mode === "guided" && speakInstruction(),
  });

  async function completeFlight(): Promise<void> {
    const answer = await walker.recordFlightModeInput();
    if (exerciseId && answer.keys.length > 0) {
      broadcast(exerciseCompleted, { exerciseId, userAnswers: [answer] });
    }
    dismissGuidedPanel();
  }

  const instruction = currentStep === undefined ? "" : stepInstructionText(currentStep);
  return { mode, instruction, completeFlight };
}
