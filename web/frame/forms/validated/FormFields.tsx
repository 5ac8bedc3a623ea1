import { Fragment, type ReactNode, type RefObject, type SubmitEvent, useState } from "react";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import { FieldLabel } from "@/frame/forms/FieldLabel";
import type { CountryOption } from "@/frame/forms/phone/countries";
import { FieldStatus } from "./FieldStatus";
import { FormFieldControl } from "./FormFieldControl";
import styles from "./FormFields.module.css";
import { type FieldSpec, type FormLevelValidator, type FormValues, isMissing } from "./fieldChecks";
import { createFieldFocusRegistry } from "./fieldFocusRegistry";
import { useFieldChecks } from "./useFieldChecks";

interface FormFieldsProps {
  /** A new list resets each value to its field's `value`: memoise it, or hand the values back. */
  fields: readonly FieldSpec[];
  formLevelValidators?: readonly FormLevelValidator[];
  /** Called only with valid values; a phone number comes with its dialling code. */
  onSubmit(values: FormValues): void;
  onChange?: (values: FormValues) => void;
  /** Also called while `submitDisabled`, so that the screen can say what is missing. */
  onAttemptSubmit?: () => void;
  /** The first error belongs to a field that cannot take the focus. */
  onFormLevelValidationFailed?: (message: string) => void;
  submitLabel?: string;
  submitDisabled?: boolean;
  hideSubmitButton?: boolean;
  renderAfterField?: (index: number, field: FieldSpec) => ReactNode;
  /** References that receive the controls, by field index. */
  fieldRefs?: Record<number, RefObject<HTMLElement | null>>;
  children?: ReactNode;
}

const valuesOf = (fields: readonly FieldSpec[]): FormValues =>
  Object.fromEntries(fields.map(({ name, value = "" }) => [name, value]));

function useFormValues(fields: readonly FieldSpec[]) {
  const [values, setValues] = useState(() => valuesOf(fields));
  const [source, setSource] = useState(fields);
  if (source !== fields) {
    setSource(fields);
    setValues({ ...values, ...valuesOf(fields) });
  }
  return [values, setValues] as const;
}

function withDialCode(values: FormValues, fields: readonly FieldSpec[], country?: CountryOption) {
  const name = fields.find(({ type }) => type === "tel")?.name;
  if (!name || !values[name] || !country) return { ...values };
  return { ...values, [name]: country.dialCode + values[name] };
}

/** A form that checks its fields as they are left and on submitting, and says what is wrong. */
export function FormFields(props: FormFieldsProps) {
  const { fields, formLevelValidators = [], submitLabel = "Submit", submitDisabled } = props;
  const [values, setValues] = useFormValues(fields);
  const { checks, checkField, checkAll } = useFieldChecks(fields, formLevelValidators);
  const [country, setCountry] = useState<CountryOption>();
  const [registry] = useState(createFieldFocusRegistry);

  function change(field: FieldSpec, value: string) {
    const next = { ...values, [field.name]: value };
    setValues(next);
    props.onChange?.(next);
    if (checks[field.name]) checkField(field, next);
  }

  function leave(field: FieldSpec) {
    const { status } = checkField(field, values);
    if (status === "valid" && field.name.includes("password")) announce(`${field.label} is valid`);
  }

  function submit(event: SubmitEvent) {
    event.preventDefault();
    props.onAttemptSubmit?.();
    if (submitDisabled) return;
    const failure = checkAll(values);
    if (!failure) props.onSubmit(withDialCode(values, fields, country));
    else if (!registry.focus(failure.name)) props.onFormLevelValidationFailed?.(failure.error);
  }

  function attach(field: FieldSpec, index: number, element: HTMLElement | null) {
    registry.register(field.name, element);
    const outside = props.fieldRefs?.[index];
    if (outside) outside.current = element;
  }

  return (
    <form noValidate className={styles.form} onSubmit={submit}>
      {fields.map((field, index) => {
        const fieldId = `field-${index}-${field.name}`;
        return (
          <Fragment key={field.name}>
            <FieldLabel label={field.label} required={field.required} fieldId={fieldId}>
              <FormFieldControl
                field={field}
                fieldId={fieldId}
                value={values[field.name] ?? ""}
                isInvalid={checks[field.name]?.status === "invalid"}
                inputRef={(element) => attach(field, index, element)}
                onChange={(value) => change(field, value)}
                onBlur={() => leave(field)}
                onSelectedCountryChange={setCountry}
              />
              <FieldStatus field={field} check={checks[field.name]} />
            </FieldLabel>
            {props.renderAfterField?.(index, field)}
          </Fragment>
        );
      })}
      {props.children}
      {!props.hideSubmitButton && (
        <Button
          type="submit"
          size="lg"
          fullWidth
          disabled={fields.some((field) => isMissing(field, values))}
          // Not `disabled`: this turns true while the button has the focus, which would be lost.
          aria-disabled={submitDisabled}
        >
          {submitLabel}
        </Button>
      )}
    </form>
  );
}
