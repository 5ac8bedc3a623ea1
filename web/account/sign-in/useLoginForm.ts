import { useRef, useState } from "react";
import { flushSync } from "react-dom";
import { useNavigate } from "react-router";
import { contactProblem, methodOf } from "@/account/contact";
import { useHandedState } from "@/account/useHandedState";
import { announce } from "@/frame/announcer/announce";
import { isValidPassword } from "@/frame/forms/accountRules";
import { useTranslation } from "@/frame/translations/i18n";
import { useUser } from "@/state/user/UserProvider";

export type LoginField = "emailOrPhone" | "password";
export type LoginFormState = ReturnType<typeof useLoginForm>;

type Errors = Partial<Record<LoginField, string>>;

function problemOf(field: LoginField, text: string) {
  if (field === "password") return isValidPassword(text) ? undefined : "passwordMinLength";
  return text.trim() ? contactProblem(text, methodOf(text)) : "emailOrPhoneRequired";
}

/** The form's state. It belongs to the page, because the form is away while a sign-in runs. */
export function useLoginForm() {
  const { t } = useTranslation("login");
  const navigate = useNavigate();
  const handed = useHandedState();
  const { context: userActor, userState } = useUser();
  const [values, setValues] = useState({
    emailOrPhone: (handed.returnToPasswordStep && handed.emailOrPhone) || "",
    password: "",
  });
  const [errors, setErrors] = useState<Errors>({});
  const [wasSubmitted, setWasSubmitted] = useState(false);
  // The machine's error may be older than this page, or than what has been typed since.
  const [ownsError, setOwnsError] = useState(false);
  const inputs = {
    emailOrPhone: useRef<HTMLInputElement>(null),
    password: useRef<HTMLInputElement>(null),
  };

  function errorOf(field: LoginField): string | undefined {
    const problem = problemOf(field, values[field]);
    return problem && t(`validation.${problem}`);
  }

  function showErrors(fields: LoginField[]) {
    const found = Object.fromEntries(fields.map((field) => [field, errorOf(field)]));
    setErrors((shown) => ({ ...shown, ...found }));
  }

  function check(field: LoginField) {
    showErrors([field]);
    const error = errorOf(field);
    if (error) announce(error, "assertive");
  }

  /** Sends the user to the first field that fails. */
  function passes(...fields: LoginField[]): boolean {
    // Drawn first, so that the field is read together with its error.
    flushSync(() => showErrors(fields));
    const failed = fields.find(errorOf);
    if (!failed) return true;
    inputs[failed].current?.focus();
    check(failed);
    return false;
  }

  return {
    values,
    errors,
    inputs,
    check,
    successMessage: wasSubmitted ? undefined : handed.successMessage,
    signInError: ownsError ? userState.context.error : null,

    type(field: LoginField, text: string) {
      setValues({ ...values, [field]: text });
      setOwnsError(false);
      if (field === "emailOrPhone") setErrors({ ...errors, emailOrPhone: undefined });
    },

    submit() {
      setWasSubmitted(true);
      setOwnsError(false);
      if (!passes("emailOrPhone", "password")) return;
      const loginMethod = methodOf(values.emailOrPhone);
      userActor.send({ type: "LOGIN", data: { ...values, loginMethod } });
      setOwnsError(true);
    },

    askForCode() {
      if (!passes("emailOrPhone")) return;
      const { emailOrPhone } = values;
      void navigate("/login-via-otp", { state: { emailOrPhone, fromLogin: true } });
      announce(t("navigatingOtp", { value: emailOrPhone }));
    },
  };
}
