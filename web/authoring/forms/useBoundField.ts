import { type UseControllerProps, useController, useFormContext } from "react-hook-form";
import { fieldElementId } from "./fieldFocus";

export interface BoundFieldProps {
  /** The value's path in the form of the enclosing `FormProvider`, such as "modules.0.name". */
  name: string;
  /** When it is blank, the placeholder names the field. */
  label: string;
  rules?: UseControllerProps["rules"];
  placeholder?: string;
  /** The id of an element that describes the field. */
  describedBy?: string;
  className?: string;
}

/** Binds a field to its path, and gives the props of its label, its control and its error line. */
export function useBoundField(props: BoundFieldProps) {
  const { name, label, rules, placeholder, describedBy, className } = props;
  const { field, fieldState } = useController({ name, rules });
  const { trigger } = useFormContext();
  const id = fieldElementId(name);
  const required = Boolean(rules?.required);
  const message = fieldState.error?.message;
  const errorId = `${id}-error`;
  return {
    label: { label, fieldId: id, required, className },
    control: {
      // Blurs are not reported: one from a card that is being removed would bring its values back.
      name,
      ref: field.ref,
      onChange(change: unknown) {
        field.onChange(change);
        // An error that a check has set would otherwise stay until the form is submitted.
        if (message) void trigger(name);
      },
      id,
      value: String(field.value ?? ""),
      placeholder,
      required,
      "data-form-field": name,
      "aria-invalid": message ? true : undefined,
      "aria-describedby": [describedBy, message && errorId].filter(Boolean).join(" ") || undefined,
    },
    error: { id: errorId, children: message },
  };
}
