import { useFormContext, useFormState } from "react-hook-form";
import { FieldError } from "@/frame/forms/FieldError";

/** The error that a check has set on a path which no single control stands for. */
export function FormFieldError({ name }: { name: string }) {
  const { getFieldState } = useFormContext();
  return <FieldError>{getFieldState(name, useFormState({ name })).error?.message}</FieldError>;
}
