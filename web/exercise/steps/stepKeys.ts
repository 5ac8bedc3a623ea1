import type { ActionStep } from "@/data/records/actionStep";
import { namedStepChord } from "./namedSteps";
import { isInstructionStep, isKeyStep, isTypingStep } from "./stepKinds";

/** What a step expects: a typing step's text, or a key or named step's chord. */
export function stepKeys(step: ActionStep): string[] {
  if (isInstructionStep(step)) return [];
  if (isTypingStep(step)) return [step.text ?? ""];
  if (isKeyStep(step)) return [step.key ?? ""];
  const chord = namedStepChord(step);
  if (!chord) console.warn("No keys found for step:", step);
  return chord ? [chord] : [];
}
