import { FormFieldError } from "@/authoring/forms/FormFieldError";
import { fieldElementId } from "@/authoring/forms/fieldFocus";
import layout from "@/authoring/forms/formLayout.module.css";
import { Choice } from "@/frame/forms/Choice";

interface ChoiceGroupProps<Value extends string> {
  legend: string;
  /** Names the radio buttons. When it is a path of the form, that path's error shows below them. */
  name: string;
  choices: readonly { value: Value; label: string; disabled?: boolean }[];
  selected: string | undefined;
  onSelect: (value: Value) => void;
  required?: boolean;
  hideLegend?: boolean;
}

/** Radio buttons whose choice changes more of the item than one field. */
export function ChoiceGroup<Value extends string>(props: ChoiceGroupProps<Value>) {
  const { legend, name, choices, selected, onSelect, required, hideLegend } = props;
  return (
    <fieldset id={fieldElementId(name)}>
      <legend className={hideLegend ? "sr-only" : layout.legend}>
        {legend}
        {required && (
          <>
            <span aria-hidden="true" className={layout.requiredMark}>
              *
            </span>
            <span className="sr-only"> (required)</span>
          </>
        )}
      </legend>
      <div className={layout.choices}>
        {choices.map(({ value, label, disabled }) => (
          <Choice
            key={value}
            type="radio"
            id={`${name}-${value}`}
            name={name}
            value={value}
            checked={selected === value}
            disabled={disabled}
            onChange={() => onSelect(value)}
          >
            {label}
          </Choice>
        ))}
      </div>
      <FormFieldError name={name} />
    </fieldset>
  );
}
