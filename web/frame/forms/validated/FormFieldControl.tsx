import type { ChangeEvent } from "react";
import { PasswordInput } from "@/frame/forms/PasswordInput";
import type { CountryOption } from "@/frame/forms/phone/countries";
import { PhoneNumberField } from "@/frame/forms/phone/PhoneNumberField";
import { SelectField } from "@/frame/forms/SelectField";
import { TextAreaField } from "@/frame/forms/TextAreaField";
import { TextInput } from "@/frame/forms/TextInput";
import type { FieldSpec } from "./fieldChecks";

interface FormFieldControlProps {
  field: FieldSpec;
  fieldId: string;
  value: string;
  isInvalid?: boolean;
  inputRef?: (element: HTMLElement | null) => void;
  onChange(value: string): void;
  onBlur?: () => void;
  /** A "tel" field needs it. */
  onSelectedCountryChange?: (country: CountryOption) => void;
}

function undrawable(field: FieldSpec, need: string): null {
  console.warn(`[FormFieldControl] Field "${field.name}" requires ${need}`);
  return null;
}

/** The control that suits a field's type. */
export function FormFieldControl(props: FormFieldControlProps) {
  const { field, onChange, onBlur, onSelectedCountryChange } = props;
  const { name, maxLength, describedBy, options } = field;
  const control = {
    ref: props.inputRef,
    id: props.fieldId,
    name,
    value: props.value,
    placeholder: field.placeholder,
    required: field.required,
    autoComplete: field.autocomplete,
    "aria-invalid": props.isInvalid,
    "aria-describedby": describedBy,
  };
  const text = {
    ...control,
    maxLength,
    onBlur,
    onChange: (event: ChangeEvent<HTMLInputElement | HTMLTextAreaElement>) =>
      onChange(event.target.value),
  };

  switch (field.type) {
    case "textarea":
      return <TextAreaField {...text} />;
    case "password":
      return <PasswordInput {...text} />;
    case "select":
      if (!options?.length) return undrawable(field, "options prop");
      return <SelectField {...control} options={options} onChange={onChange} onBlur={onBlur} />;
    case "tel":
      if (!onSelectedCountryChange) return undrawable(field, "country-related callbacks");
      return (
        <PhoneNumberField
          {...control}
          fieldName={name}
          maxLength={maxLength}
          onDataUpdate={(_, value) => onChange(value)}
          onSelectedCountryChange={onSelectedCountryChange}
        />
      );
    default:
      return <TextInput {...text} type={field.type} fieldName={name} describedBy={describedBy} />;
  }
}
