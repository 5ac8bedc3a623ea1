import { type RefObject, useEffect, useId } from "react";
import shared from "@/account/account.module.css";
import { type ContactMethod, contactProblem } from "@/account/contact";
import { AuthLayout } from "@/frame/auth-layout/AuthLayout";
import { Alert } from "@/frame/controls/Alert";
import { focusNow } from "@/frame/focus/moveFocus";
import { Choice } from "@/frame/forms/Choice";
import { FormFields } from "@/frame/forms/validated/FormFields";
import type { FieldSpec } from "@/frame/forms/validated/fieldChecks";
import type { ForgotPasswordFlow } from "./useForgotPasswordFlow";
import { useResetTexts } from "./useResetTexts";

interface MethodStepProps {
  flow: ForgotPasswordFlow;
  /** Receives the radio button of the chosen method. */
  chosenRef: RefObject<HTMLInputElement | null>;
}

function useContactField(method: ContactMethod, value: string | undefined): FieldSpec[] {
  const t = useResetTexts();
  const isPhone = method === "phone";
  function check(text: string) {
    const problem = text.trim() ? contactProblem(text, method) : "required";
    return problem && t(`validation.${problem}`);
  }
  return [
    {
      name: "emailOrPhone",
      type: isPhone ? "tel" : "email",
      label: t(isPhone ? "phoneNumberLabel" : "emailOption"),
      placeholder: t(isPhone ? "phoneNumberPlaceholder" : "emailPlaceholder"),
      autocomplete: isPhone ? "tel" : "email",
      required: true,
      validator: { fn: check },
      value,
    },
  ];
}

export function MethodStep({ flow, chosenRef }: MethodStepProps) {
  const t = useResetTexts();
  const { verificationMethod } = flow;
  const fields = useContactField(verificationMethod, flow.typed.emailOrPhone);
  const questionId = useId();
  const recommendationId = useId();
  // On a return to this step, whatever had the focus has gone with the step before.
  useEffect(() => focusNow(chosenRef.current), [chosenRef]);

  const radioOf = (method: ContactMethod) => ({
    ref: method === verificationMethod ? chosenRef : undefined,
    name: "verificationMethod",
    checked: method === verificationMethod,
    onChange: () => flow.setVerificationMethod(method),
  });

  return (
    <AuthLayout title={t("selectMethod")} onBack={flow.handleBack}>
      <div className={shared.stack}>
        <p id={questionId} className={shared.note}>
          {t("selectMethodDescription")}
        </p>
        {flow.error && <Alert>{flow.error}</Alert>}
        <div role="radiogroup" aria-labelledby={questionId} className={shared.stack}>
          <Choice type="radio" aria-describedby={recommendationId} {...radioOf("phone")}>
            {t("phoneOption")}{" "}
            <span id={recommendationId} aria-hidden className={shared.note}>
              {t("recommended")}
            </span>
          </Choice>
          <Choice type="radio" {...radioOf("email")}>
            {t("emailOption")}
          </Choice>
        </div>
        <FormFields
          key={verificationMethod}
          fields={fields}
          submitLabel={t("sendCodeButton")}
          onChange={flow.setTyped}
          onSubmit={flow.handleMethodSubmit}
        />
      </div>
    </AuthLayout>
  );
}
