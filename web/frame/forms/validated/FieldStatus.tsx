import { Check } from "lucide-react";
import { FieldError } from "@/frame/forms/FieldError";
import styles from "@/frame/forms/fields.module.css";
import type { FieldCheck, FieldSpec } from "./fieldChecks";

function confirmationFor(name: string): string {
  if (name.includes("confirmPassword")) return "Passwords match";
  return name.includes("password") ? "Password length is valid" : "Correctly entered";
}

/** The line below a control that has been checked. */
export function FieldStatus({ field, check }: { field: FieldSpec; check?: FieldCheck }) {
  if (check?.status === "invalid") {
    return (
      <FieldError aria-live="assertive" aria-label={`Error: ${check.error}`}>
        {check.error}
      </FieldError>
    );
  }
  if (check?.status !== "valid") return null;
  return (
    <p
      role="status"
      aria-live="polite"
      aria-label={`${field.label} is correctly entered`}
      className={styles.valid}
    >
      <Check aria-hidden />
      {confirmationFor(field.name)}
    </p>
  );
}
