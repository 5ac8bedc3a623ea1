import { type ReactNode, useEffect } from "react";
import { fieldRules } from "@/authoring/exercises/checks/fieldRules";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import {
  focusOptionAfterRemoval,
  focusOptionText,
  MIN_OPTIONS,
} from "@/authoring/exercises/item/optionRows";
import { AddButton } from "@/authoring/forms/AddButton";
import { FormTextField } from "@/authoring/forms/FormTextField";
import { fieldElementId } from "@/authoring/forms/fieldFocus";
import layout from "@/authoring/forms/formLayout.module.css";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import type { ConceptualItem, EditorOption } from "@/exercise/editor/editorItem";
import { Choice } from "@/frame/forms/Choice";
import { FieldHint } from "@/frame/forms/FieldHint";

interface OptionListProps extends ItemEditorProps<ConceptualItem> {
  hint?: string;
  mark: { type: "radio" | "checkbox"; label: string };
  onMark: (index: number, isCorrect: boolean) => void;
  onRemove: (index: number) => void;
  /** What is wrong with the marks. */
  children: ReactNode;
}

const BLANK_OPTION: EditorOption = { text: "", isCorrect: false };

export function OptionList(props: OptionListProps) {
  const { item, path, change, hint, mark } = props;
  const options = item.options ?? [];
  const optionsPath = `${path}.options`;
  const marksPath = `${path}.correctAnswer`;
  const append = () => change({ options: [...options, BLANK_OPTION] });

  useEffect(() => {
    if (options.length < MIN_OPTIONS) append();
  });

  return (
    <>
      <fieldset>
        <legend className={layout.legend}>List Of Options</legend>
        <div className={layout.group}>
          {hint && <FieldHint>{hint}</FieldHint>}
          <div className={layout.columns}>
            {options.map((option, index) => (
              <div key={index} className={layout.group}>
                <FormTextField
                  name={`${optionsPath}.${index}.text`}
                  label={`Option ${index + 1}`}
                  placeholder="Enter option"
                  rules={fieldRules.option}
                />
                <div className={layout.spread}>
                  <Choice
                    type={mark.type}
                    id={index === 0 ? fieldElementId(marksPath) : undefined}
                    name={marksPath}
                    aria-describedby={fieldElementId(`${optionsPath}.${index}.text`)}
                    checked={option.isCorrect}
                    onChange={({ target }) => props.onMark(index, target.checked)}
                  >
                    {mark.label}
                  </Choice>
                  {options.length > MIN_OPTIONS && (
                    <RemoveButton
                      aria-label={`Remove option ${index + 1}`}
                      onClick={() => {
                        props.onRemove(index);
                        focusOptionAfterRemoval(optionsPath, index);
                      }}
                    />
                  )}
                </div>
              </div>
            ))}
          </div>
          {props.children}
        </div>
      </fieldset>
      <div>
        <AddButton
          size="sm"
          onClick={() => {
            append();
            focusOptionText(optionsPath, options.length);
          }}
        >
          Add another option
        </AddButton>
      </div>
    </>
  );
}
