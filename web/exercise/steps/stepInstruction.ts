import type { ActionStep } from "@/data/records/actionStep";
import { stepKeys } from "./stepKeys";
import { isInstructionStep, isKeyStep, isTypingStep } from "./stepKinds";

function inWindowsWording(text: string): string {
  return text.replace(/\bsuper\b/gi, "Win").replace(/\bmeta\b/gi, "Windows");
}

/** What the guided panel tells the learner to do. */
export function stepInstructionText(step: ActionStep): string {
  if (isInstructionStep(step)) {
    return inWindowsWording(String(step.text ?? step.instruction ?? "").trim());
  }
  const expected = stepKeys(step).join("");
  if (isTypingStep(step)) return `Type ${expected}`;
  if (!isKeyStep(step)) return `Press ${expected}`;
  const press = step.instruction?.trim() || `Press ${inWindowsWording(expected)}`;
  return [step.instructionPreCommand?.trim(), press].filter(Boolean).join(" ");
}
