import { FieldError } from "@/frame/forms/FieldError";
import { FieldLabel } from "@/frame/forms/FieldLabel";
import { TextAreaField } from "@/frame/forms/TextAreaField";
import { type BoundFieldProps, useBoundField } from "./useBoundField";

export function FormTextAreaField(props: BoundFieldProps) {
  const { label, control, error } = useBoundField(props);
  return (
    <FieldLabel {...label}>
      <TextAreaField {...control} />
      <FieldError {...error} />
    </FieldLabel>
  );
}
