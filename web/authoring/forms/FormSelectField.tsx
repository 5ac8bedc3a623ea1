import { FieldError } from "@/frame/forms/FieldError";
import { FieldLabel } from "@/frame/forms/FieldLabel";
import { SelectField } from "@/frame/forms/SelectField";
import { type BoundFieldProps, useBoundField } from "./useBoundField";

interface FormSelectFieldProps extends BoundFieldProps {
  options: readonly { value: string | number; label: string }[];
}

/** A single choice, which is announced and stored as text. */
export function FormSelectField({ options, ...bound }: FormSelectFieldProps) {
  const { label, control, error } = useBoundField(bound);
  return (
    <FieldLabel {...label}>
      <SelectField
        {...control}
        options={options.map((option) => ({ key: String(option.value), label: option.label }))}
      />
      <FieldError {...error} />
    </FieldLabel>
  );
}
