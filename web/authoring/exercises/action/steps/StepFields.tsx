import { useId } from "react";
import { ChoiceGroup } from "@/authoring/exercises/item/ChoiceGroup";
import { AddButton } from "@/authoring/forms/AddButton";
import { FormTextField } from "@/authoring/forms/FormTextField";
import { fieldElementId } from "@/authoring/forms/fieldFocus";
import layout from "@/authoring/forms/formLayout.module.css";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import { focusSoon } from "@/authoring/forms/removalFocus";
import type { ActionStep, KeyStep } from "@/data/records/actionStep";
import { isKeyStep } from "@/exercise/steps/stepKinds";
import { STEP_TYPES, stepTypeOf, withStepType } from "./stepTypes";

interface StepFieldsProps<Step = ActionStep> {
  path: string;
  step: Step;
  onChange: (step: ActionStep) => void;
}

const ACTIONS = (["typing", "press_key", "instruction"] as const).map((value) => ({
  value,
  label: STEP_TYPES[value].choice,
}));

const OPTIONAL_TEXTS = [
  {
    field: "instructionPreCommand",
    label: "Instruction Pre-Command",
    removeLabel: "Remove pre-command instruction",
  },
  { field: "instruction", label: "Instruction", removeLabel: "Remove instruction" },
] as const;

function OptionalText(props: StepFieldsProps<KeyStep> & (typeof OPTIONAL_TEXTS)[number]) {
  const { step, field, label, onChange } = props;
  const name = `${props.path}.${field}`;
  const addButtonId = useId();

  function add() {
    onChange({ ...step, [field]: "" });
    focusSoon(() => document.getElementById(fieldElementId(name)));
  }

  function remove() {
    const { [field]: _, ...rest } = step;
    onChange(rest);
    focusSoon(() => document.getElementById(addButtonId));
  }

  return step[field] === undefined ? (
    <div className={layout.group}>
      <span className={layout.caption}>{label}</span>
      <div>
        <AddButton id={addButtonId} size="sm" onClick={add}>
          Add {label}
        </AddButton>
      </div>
    </div>
  ) : (
    <div className={layout.group}>
      <FormTextField name={name} label={label} placeholder="Enter notes" />
      <div className={layout.actions}>
        <RemoveButton aria-label={props.removeLabel} onClick={remove} />
      </div>
    </div>
  );
}

export function StepFields({ path, step, onChange }: StepFieldsProps) {
  const type = stepTypeOf(step);
  return (
    <div className={layout.stack}>
      <ChoiceGroup
        legend="Action"
        required
        name={`${path}.type`}
        choices={ACTIONS}
        selected={type}
        onSelect={(chosen) => onChange(withStepType(step, chosen))}
      />
      {typeof step === "string" && <p className={layout.note}>Named step: {step}</p>}
      {type && (
        <FormTextField
          key={type}
          name={`${path}.${STEP_TYPES[type].field}`}
          {...STEP_TYPES[type].input}
        />
      )}
      {isKeyStep(step) && (
        <div className={layout.columns}>
          {OPTIONAL_TEXTS.map((text) => (
            <OptionalText key={text.field} {...text} {...{ path, step, onChange }} />
          ))}
        </div>
      )}
    </div>
  );
}
