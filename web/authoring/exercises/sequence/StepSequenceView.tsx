import { useState } from "react";
import { useFormContext } from "react-hook-form";
import { STEP_TYPES, stepTypeOf, stepValueOf } from "@/authoring/exercises/action/steps/stepTypes";
import type { ActionStep } from "@/data/records/actionStep";
import { isKeyStep } from "@/exercise/steps/stepKinds";
import { announce } from "@/frame/announcer/announce";
import { ChangeSequenceView } from "./ChangeSequenceView";
import type { SequenceEntry } from "./SequenceRow";

interface StepSequenceViewProps {
  stepsPath: string;
  onBack: () => void;
}

function describeStep(step: ActionStep, index: number): SequenceEntry {
  const type = stepTypeOf(step);
  const action = type ? STEP_TYPES[type].actionName : "Step";
  const caption = isKeyStep(step) ? "Key" : "Text";
  const value = stepValueOf(step).trim() || `No ${caption.toLowerCase()} set`;
  return {
    id: `step-${index}`,
    label: `${action}: ${value}`,
    lines: [
      ["Action", action],
      [caption, value],
      ["Instruction", isKeyStep(step) ? step.instruction?.trim() : undefined],
    ],
  };
}

export function StepSequenceView({ stepsPath, onBack }: StepSequenceViewProps) {
  const { getValues, setValue, clearErrors } = useFormContext();
  // The path comes from the address, which can outlive the steps that it names.
  const [steps] = useState<ActionStep[]>(() => {
    const stored: unknown = getValues(stepsPath);
    return Array.isArray(stored) ? [...stored] : [];
  });

  function confirm(reordered: ActionStep[]) {
    clearErrors(stepsPath);
    if (reordered.length > 0) setValue(stepsPath, reordered);
    announce("Step sequence updated. Returning to the exercise editor.");
    onBack();
  }

  return (
    <ChangeSequenceView
      noun="step"
      values={steps}
      describe={describeStep}
      onBack={onBack}
      onConfirm={confirm}
    />
  );
}
