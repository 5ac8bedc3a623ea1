import type { SelectOption } from "@/frame/forms/SelectField";

export type FormValues = Record<string, string>;

export interface FieldSpec {
  name: string;
  /** "select", "textarea" or the type of an input. */
  type: string;
  label: string;
  placeholder?: string;
  required?: boolean;
  autocomplete?: string;
  describedBy?: string;
  maxLength?: number;
  options?: readonly SelectOption[];
  /** `fn` gives the error text, or nothing for a valid value. */
  validator?: { fn(value: string, values: FormValues): string | null | undefined };
  value?: string;
}

export interface FormLevelValidator {
  fields: readonly string[];
  validate(values: FormValues): boolean;
  errorMessage: string;
}

export type FieldCheck = { status: "valid" | "neutral" } | { status: "invalid"; error: string };

function toCheck(value: string, error: string | null | undefined): FieldCheck {
  return error ? { status: "invalid", error } : { status: value.trim() ? "valid" : "neutral" };
}

function brokenRule(name: string, values: FormValues, rules: readonly FormLevelValidator[]) {
  return rules.find((rule) => rule.fields.includes(name) && !rule.validate(values))?.errorMessage;
}

export function errorOf(check: FieldCheck | undefined): string | undefined {
  return check?.status === "invalid" ? check.error : undefined;
}

export function isMissing(field: FieldSpec, values: FormValues): boolean {
  return Boolean(field.required) && !values[field.name]?.trim();
}

/** The check made while the form is being filled in. */
export function checkOnEdit(
  field: FieldSpec,
  values: FormValues,
  rules: readonly FormLevelValidator[],
): FieldCheck {
  const value = values[field.name] ?? "";
  // Two passwords differ until the second is typed, which is no fault of the first.
  const applicable = rules.filter(
    ({ errorMessage }) =>
      /confirm/i.test(field.name) ||
      !(/password/i.test(errorMessage) && /match/i.test(errorMessage)),
  );
  return toCheck(
    value,
    brokenRule(field.name, values, applicable) ?? field.validator?.fn(value, values),
  );
}

export function checkOnSubmit(
  field: FieldSpec,
  values: FormValues,
  rules: readonly FormLevelValidator[],
): FieldCheck {
  const value = values[field.name] ?? "";
  const ownError = field.validator
    ? field.validator.fn(value, values)
    : isMissing(field, values) && "This field is required";
  return toCheck(value, ownError || brokenRule(field.name, values, rules));
}
