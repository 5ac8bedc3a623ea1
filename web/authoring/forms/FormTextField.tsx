import type { ComponentProps } from "react";
import { FieldError } from "@/frame/forms/FieldError";
import { FieldLabel } from "@/frame/forms/FieldLabel";
import { TextInput } from "@/frame/forms/TextInput";
import { type BoundFieldProps, useBoundField } from "./useBoundField";

type FormTextFieldProps = BoundFieldProps &
  Pick<ComponentProps<"input">, "type" | "min" | "step" | "onKeyDown">;

/** A one-line field. Its value stays text, also when it takes a number. */
export function FormTextField({
  type = "text",
  min,
  step,
  onKeyDown,
  ...bound
}: FormTextFieldProps) {
  const { label, control, error } = useBoundField(bound);
  return (
    <FieldLabel {...label}>
      <TextInput {...control} type={type} min={min} step={step} onKeyDown={onKeyDown} />
      <FieldError {...error} />
    </FieldLabel>
  );
}
