import type { ChangeEvent, FocusEvent, SubmitEvent } from "react";
import { Link } from "react-router";
import shared from "@/account/account.module.css";
import { FieldProblem } from "@/account/FieldProblem";
import { Button } from "@/frame/controls/Button";
import { FieldLabel } from "@/frame/forms/FieldLabel";
import { PasswordInput } from "@/frame/forms/PasswordInput";
import { TextInput } from "@/frame/forms/TextInput";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./login.module.css";
import type { LoginField, LoginFormState } from "./useLoginForm";

export const SIGN_IN_ERROR_ID = "login-auth-error";

export function LoginForm({ form }: { form: LoginFormState }) {
  const { t } = useTranslation("login");

  function labelOf(field: LoginField) {
    return { label: t(`${field}Label`), fieldId: `login-${field}`, className: styles.field };
  }

  function inputOf(field: LoginField) {
    const errorIds = [
      form.errors[field] && `${field}-error`,
      field === "emailOrPhone" && form.signInError && SIGN_IN_ERROR_ID,
    ].filter(Boolean);
    return {
      ref: form.inputs[field],
      id: `login-${field}`,
      name: field,
      required: true,
      placeholder: t(`${field}Placeholder`),
      value: form.values[field],
      "aria-invalid": errorIds.length > 0,
      "aria-describedby": errorIds.join(" ") || undefined,
      onChange: (event: ChangeEvent<HTMLInputElement>) => form.type(field, event.target.value),
      onBlur(event: FocusEvent) {
        // Switching to another window is not leaving the field.
        if (document.activeElement !== event.target) form.check(field);
      },
    };
  }

  function problemOf(field: LoginField) {
    return { id: `${field}-error`, prefix: t("errorPrefix"), message: form.errors[field] };
  }

  function submit(event: SubmitEvent) {
    event.preventDefault();
    form.submit();
  }

  return (
    <form noValidate className={shared.stack} onSubmit={submit}>
      <p className={shared.note}>{t("helpText")}</p>
      <div>
        <FieldLabel required {...labelOf("emailOrPhone")}>
          <TextInput autoComplete="username" {...inputOf("emailOrPhone")} />
          <FieldProblem silent {...problemOf("emailOrPhone")} />
        </FieldLabel>
        <FieldLabel required {...labelOf("password")}>
          <PasswordInput autoComplete="current-password" {...inputOf("password")} />
          <FieldProblem aria-live="assertive" {...problemOf("password")} />
        </FieldLabel>
        <p className={shared.note}>
          {t("forgotPassword")}{" "}
          <Link
            to="/forgot-password"
            aria-label={t("forgotPasswordLinkAria")}
            className="text-link"
          >
            <span aria-hidden>{t("forgotPasswordLink")}</span>
          </Link>
        </p>
      </div>
      <Button type="submit" size="lg" fullWidth aria-label={t("loginButtonAria")}>
        {t("loginButton")}
      </Button>
      <Button
        variant="secondary"
        size="lg"
        fullWidth
        aria-label={t("getOtpButtonAria")}
        onClick={form.askForCode}
      >
        {t("getOtpButton")}
      </Button>
    </form>
  );
}
