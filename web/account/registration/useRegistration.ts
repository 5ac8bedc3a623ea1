import { useState } from "react";
import { useNavigate } from "react-router";
import type { ContactMethod } from "@/account/contact";
import { useDelay } from "@/account/timing/useDelay";
import { messageOf } from "@/data/errors/errorMessages";
import { phoneDigits } from "@/frame/forms/accountRules";
import type { FormValues } from "@/frame/forms/validated/fieldChecks";
import { useTranslation } from "@/frame/translations/i18n";
import { registerAccount } from "./registerAccount";

const LEAVE_DELAY_MS = 500;

export type Registration = ReturnType<typeof useRegistration>;

/** The form's state. It belongs to the page, because the form is away while the request runs. */
export function useRegistration() {
  const { t } = useTranslation("register");
  const navigate = useNavigate();
  const [values, setValues] = useState<FormValues>({});
  const [method, setMethod] = useState<ContactMethod>("phone");
  const [hasConsented, setConsented] = useState(false);
  const [stage, setStage] = useState<"form" | "submitting" | "registered">("form");
  const [error, setError] = useState("");

  useDelay(stage === "registered", LEAVE_DELAY_MS, () => {
    const { emailOrPhone } = values;
    void navigate("/verify-account", { replace: true, state: { emailOrPhone, method } });
  });

  function switchMethod() {
    setMethod(method === "phone" ? "email" : "phone");
    setValues({ ...values, emailOrPhone: "" });
    setError("");
  }

  async function submit({ name = "", emailOrPhone = "", password = "", gender = "" }: FormValues) {
    const contact = method === "phone" ? phoneDigits(emailOrPhone) : emailOrPhone;
    setValues({ ...values, emailOrPhone: contact });
    setStage("submitting");
    setError("");
    try {
      await registerAccount({ name, method, contact, password, gender });
      setStage("registered");
    } catch (failure) {
      setError(messageOf(failure, t("errors.registrationFailed")));
      setStage("form");
    }
  }

  return {
    isFormShown: stage === "form",
    values,
    method,
    hasConsented,
    error,
    setValues,
    setConsented,
    switchMethod,
    submit,
  };
}
