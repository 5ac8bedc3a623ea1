import { useRef } from "react";
import { AuthLayout } from "@/frame/auth-layout/AuthLayout";
import { useEntryFocus } from "@/frame/focus/useEntryFocus";
import { isValidPassword } from "@/frame/forms/accountRules";
import { FieldHint } from "@/frame/forms/FieldHint";
import { FormFields } from "@/frame/forms/validated/FormFields";
import type { FieldSpec, FormValues } from "@/frame/forms/validated/fieldChecks";
import type { ForgotPasswordFlow } from "./useForgotPasswordFlow";
import { useResetTexts } from "./useResetTexts";

const NOTE_ID = "new-password-note";

function usePasswordFields(typed: FormValues): FieldSpec[] {
  const t = useResetTexts();
  const input = { type: "password", autocomplete: "new-password", required: true };
  function checkPassword(text: string) {
    if (!isValidPassword(text)) return t("validation.passwordMinLength");
  }
  function checkConfirmation(text: string, { password }: FormValues) {
    if (!text.trim()) return t("validation.passwordConfirmRequired");
    if (text !== password) return t("validation.passwordMismatch");
  }
  return [
    {
      ...input,
      name: "password",
      label: t("newPasswordLabel"),
      placeholder: t("newPasswordPlaceholder"),
      describedBy: NOTE_ID,
      validator: { fn: checkPassword },
      value: typed.password,
    },
    {
      ...input,
      name: "confirmPassword",
      label: t("confirmPasswordLabel"),
      placeholder: t("confirmPasswordPlaceholder"),
      validator: { fn: checkConfirmation },
      value: typed.confirmPassword,
    },
  ];
}

export function NewPasswordStep({ flow }: { flow: ForgotPasswordFlow }) {
  const t = useResetTexts();
  const fields = usePasswordFields(flow.typed);
  const passwordRef = useRef<HTMLElement>(null);
  useEntryFocus(true, t("setNewPassword"), passwordRef);

  return (
    <AuthLayout
      title={t("setNewPassword")}
      subtitle={t("setNewPasswordDescription")}
      onBack={flow.handleBack}
    >
      <FormFields
        fields={fields}
        fieldRefs={{ 0: passwordRef }}
        renderAfterField={(index) =>
          index === 0 && <FieldHint id={NOTE_ID}>{t("passwordMinLengthNote")}</FieldHint>
        }
        submitLabel={t("changePasswordButton")}
        onChange={flow.setTyped}
        onSubmit={flow.handleNewPasswordSubmit}
      />
    </AuthLayout>
  );
}
