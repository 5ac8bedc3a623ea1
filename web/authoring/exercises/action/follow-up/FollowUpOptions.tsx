import { useEffect } from "react";
import {
  focusOptionAfterRemoval,
  focusOptionText,
  MIN_OPTIONS,
} from "@/authoring/exercises/item/optionRows";
import { AddButton } from "@/authoring/forms/AddButton";
import { FormFieldError } from "@/authoring/forms/FormFieldError";
import { FormTextField } from "@/authoring/forms/FormTextField";
import { fieldElementId } from "@/authoring/forms/fieldFocus";
import layout from "@/authoring/forms/formLayout.module.css";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import type { SubQuestion } from "@/data/records/exercise";
import { Choice } from "@/frame/forms/Choice";
import { blankFollowUpOptions, withOptions } from "./followUp";

export interface FollowUpProps {
  path: string;
  followUp: SubQuestion;
  onChange: (followUp: SubQuestion) => void;
}

export function FollowUpOptions({ path, followUp, onChange }: FollowUpProps) {
  const options = followUp.options ?? [];
  const optionsPath = `${path}.options`;
  const markPath = `${path}.correctAnswer`;

  useEffect(() => {
    if (options.length === 0) onChange(withOptions(followUp, blankFollowUpOptions()));
  });

  function add() {
    onChange(withOptions(followUp, [...options, { id: "", text: "" }]));
    focusOptionText(optionsPath, options.length);
  }

  function remove(index: number) {
    onChange(withOptions(followUp, options.toSpliced(index, 1)));
    focusOptionAfterRemoval(optionsPath, index);
  }

  return (
    <>
      <fieldset>
        <legend className={layout.legend}>Options</legend>
        <div className={layout.columns}>
          {options.map(({ id }, index) => (
            <div key={id} className={layout.group}>
              <FormTextField
                name={`${optionsPath}.${index}.text`}
                label={`Option ${index + 1}`}
                placeholder="Option text"
              />
              <div className={layout.spread}>
                <Choice
                  type="radio"
                  id={index === 0 ? fieldElementId(markPath) : undefined}
                  name={markPath}
                  aria-describedby={fieldElementId(`${optionsPath}.${index}.text`)}
                  checked={followUp.correctAnswer === id}
                  onChange={() => onChange({ ...followUp, correctAnswer: id })}
                >
                  Correct
                </Choice>
                {options.length > MIN_OPTIONS && (
                  <RemoveButton
                    aria-label={`Remove option ${index + 1}`}
                    onClick={() => remove(index)}
                  />
                )}
              </div>
            </div>
          ))}
        </div>
        <FormFieldError name={markPath} />
      </fieldset>
      <div>
        <AddButton size="sm" onClick={add}>
          Add option
        </AddButton>
      </div>
    </>
  );
}
