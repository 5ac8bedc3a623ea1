import { useState } from "react";
import { announce } from "@/frame/announcer/announce";
import {
  checkOnEdit,
  checkOnSubmit,
  errorOf,
  type FieldCheck,
  type FieldSpec,
  type FormLevelValidator,
  type FormValues,
} from "./fieldChecks";

type Checks = Record<string, FieldCheck>;

/** The outcome of each field's last check. New errors are announced. */
export function useFieldChecks(fields: readonly FieldSpec[], rules: readonly FormLevelValidator[]) {
  const [checks, setChecks] = useState<Checks>({});

  function apply(changed: Checks) {
    setChecks((current) => ({ ...current, ...changed }));
    const news = fields.flatMap(({ name, label }) => {
      const error = errorOf(changed[name]);
      return error && error !== errorOf(checks[name]) ? [`${label}: ${error}`] : [];
    });
    // In one message, because each assertive one cuts off the one before it.
    if (news.length > 0) announce(news.join(". "), "assertive");
  }

  return {
    checks,
    checkField(field: FieldSpec, values: FormValues): FieldCheck {
      const check = checkOnEdit(field, values, rules);
      apply({ [field.name]: check });
      return check;
    },
    /** Gives the first failure, if any. */
    checkAll(values: FormValues): { name: string; error: string } | undefined {
      const results = fields.map(
        (field) => [field.name, checkOnSubmit(field, values, rules)] as const,
      );
      apply(Object.fromEntries(results));
      for (const [name, check] of results) {
        if (check.status === "invalid") return { name, error: check.error };
      }
    },
  };
}
