import { fieldRules } from "@/authoring/exercises/checks/fieldRules";
import type { ActionStep } from "@/data/records/actionStep";
import { isInstructionStep, isKeyStep, isTypingStep } from "@/exercise/steps/stepKinds";

/** Each type of step: how it is offered and summarised, and the one field that it needs. */
export const STEP_TYPES = {
  typing: {
    choice: "Type Step",
    actionName: "Typing",
    field: "text",
    input: { label: "Typing", placeholder: "Enter text", rules: fieldRules.typingStep },
  },
  press_key: {
    choice: "Press Keys",
    actionName: "Press Key",
    field: "key",
    input: { label: "Key", rules: fieldRules.keyStep },
  },
  instruction: {
    choice: "Instruction only",
    actionName: "Instruction",
    field: "text",
    input: {
      label: "Instruction",
      placeholder: "Enter instruction text",
      rules: fieldRules.instructionStep,
    },
  },
} as const;

export type StepType = keyof typeof STEP_TYPES;

/** None for a named step, which is a bare text and stays as it is until a type is chosen. */
export function stepTypeOf(step: ActionStep): StepType | undefined {
  if (isTypingStep(step)) return "typing";
  if (isKeyStep(step)) return "press_key";
  return isInstructionStep(step) ? "instruction" : undefined;
}

/** The content of the field that the step needs, or a named step's name. */
export function stepValueOf(step: ActionStep): string {
  if (typeof step === "string") return step;
  if (isKeyStep(step)) return step.key ?? "";
  return step.text ?? (isInstructionStep(step) ? step.instruction : undefined) ?? "";
}

/** The other types' fields stay, so that a change of mind loses nothing. */
export function withStepType(step: ActionStep, type: StepType): ActionStep {
  const fields = typeof step === "string" ? {} : step;
  return type === "press_key" ? { key: "", ...fields, type } : { text: "", ...fields, type };
}
