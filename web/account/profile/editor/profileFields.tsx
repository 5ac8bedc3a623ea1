import type { ComponentProps } from "react";
import { FieldLabel } from "@/frame/forms/FieldLabel";
import { PhoneNumberField } from "@/frame/forms/phone/PhoneNumberField";
import { SelectField, type SelectOption } from "@/frame/forms/SelectField";
import { TextInput } from "@/frame/forms/TextInput";
import type { EditProfileForm } from "./profileForm";

/** What ties a control to one of the form's values. */
export interface BoundField {
  id: string;
  value: string;
  onChange(value: string): void;
}

export type BindField = (name: keyof EditProfileForm) => BoundField;

interface FieldProps extends BoundField {
  label: string;
  placeholder: string;
}

type TextProps = FieldProps & Pick<ComponentProps<"input">, "type" | "autoComplete">;

export function ProfileText({ label, onChange, ...input }: TextProps) {
  return (
    <FieldLabel label={label} fieldId={input.id} required>
      <TextInput {...input} required onChange={(event) => onChange(event.target.value)} />
    </FieldLabel>
  );
}

/** A profile keeps the ten digits alone, so the chosen country is of no account. */
export function ProfilePhone({ label, onChange, ...input }: FieldProps) {
  return (
    <FieldLabel label={label} fieldId={input.id} required>
      <PhoneNumberField
        {...input}
        required
        fieldName="phone"
        onDataUpdate={(_, value) => onChange(value)}
        onSelectedCountryChange={() => {}}
      />
    </FieldLabel>
  );
}

interface SelectProps extends FieldProps, Pick<ComponentProps<"select">, "ref" | "required"> {
  options: readonly SelectOption[];
}

export function ProfileSelect({ label, ...select }: SelectProps) {
  return (
    <FieldLabel label={label} fieldId={select.id} required={select.required}>
      <SelectField {...select} />
    </FieldLabel>
  );
}
