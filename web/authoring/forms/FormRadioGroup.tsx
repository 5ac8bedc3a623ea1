import type { AriaAttributes, ReactNode } from "react";
import { useController } from "react-hook-form";
import { Choice } from "@/frame/forms/Choice";
import layout from "./formLayout.module.css";

interface FormRadioGroupProps extends Pick<AriaAttributes, "aria-label" | "aria-labelledby"> {
  name: string;
  options: readonly { value: string; label: ReactNode }[];
  /** Gives each button the id "<idPrefix>-<value>". */
  idPrefix?: string;
}

export function FormRadioGroup({ name, options, idPrefix, ...labelling }: FormRadioGroupProps) {
  const { field } = useController({ name });
  return (
    <div role="radiogroup" {...labelling} className={layout.choices}>
      {options.map(({ value, label }) => (
        <Choice
          key={value}
          type="radio"
          id={idPrefix && `${idPrefix}-${value}`}
          name={name}
          checked={field.value === value}
          onChange={() => field.onChange(value)}
        >
          {label}
        </Choice>
      ))}
    </div>
  );
}
