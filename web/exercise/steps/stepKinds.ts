import type { ActionStep, InstructionStep, KeyStep, TypingStep } from "@/data/records/actionStep";

/** Stored courses spell the step types in several ways. */
function hasType(step: ActionStep, spellings: string[]): boolean {
  return typeof step === "object" && spellings.includes(step?.type);
}

export function isTypingStep(step: ActionStep): step is TypingStep {
  return hasType(step, ["typing", "type", "typing_action"]);
}

export function isKeyStep(step: ActionStep): step is KeyStep {
  return hasType(step, ["press_key", "pressKey", "press-key"]);
}

export function isInstructionStep(step: ActionStep): step is InstructionStep {
  return hasType(step, ["instruction"]);
}

export function validatableStepCount(steps: readonly ActionStep[] = []): number {
  return steps.filter((step) => !isInstructionStep(step)).length;
}
