import { useState } from "react";
import { useNavigate } from "react-router";
import { reportCodeSent } from "@/account/codes/reportCodeSent";
import { useOtpFlow } from "@/account/codes/useOtpFlow";
import type { ContactMethod } from "@/account/contact";
import { useDelay } from "@/account/timing/useDelay";
import { messageOf } from "@/data/errors/errorMessages";
import { resetPassword } from "@/data/session/passwords";
import { announce } from "@/frame/announcer/announce";
import type { FormValues } from "@/frame/forms/validated/fieldChecks";
import { showToast } from "@/frame/toast/showToast";
import { useTranslation } from "@/frame/translations/i18n";

type Step = "selectMethod" | "sendingOTP" | "verificationCode" | "newPassword" | "loading" | "done";

export type ForgotPasswordFlow = ReturnType<typeof useForgotPasswordFlow>;

const LEAVE_DELAY_MS = 1000;
const REFUSED_CODE = /invalid or expired otp|maximum verification attempts|otp must be a 6-digit/i;

/** The steps of a password reset. The server sees the code only together with the new password. */
export function useForgotPasswordFlow() {
  const { t } = useTranslation("login");
  const navigate = useNavigate();
  const [step, setStep] = useState<Step>("selectMethod");
  const [verificationMethod, setMethod] = useState<ContactMethod>("phone");
  const [emailOrPhone, setEmailOrPhone] = useState("");
  const [code, setCode] = useState("");
  // A step's form is away while its request runs, and a refusal brings it back as it was.
  const [typed, setTyped] = useState<FormValues>({});
  const { otpState, sendOTP, setError, restartCountdown } = useOtpFlow("resetPassword", {
    onFailure: (message) => announce(message, "assertive"),
  });

  useDelay(step === "done", LEAVE_DELAY_MS, () => {
    const successMessage = "Password reset successful! Please login with your new password.";
    void navigate("/login", { replace: true, state: { successMessage } });
  });

  function askForCodeAgain(error = "") {
    setCode("");
    setTyped({});
    setError(error);
    restartCountdown();
    setStep("verificationCode");
  }

  return {
    step,
    verificationMethod,
    emailOrPhone,
    typed,
    setTyped,
    resendTimer: otpState.resendTimer,
    /** Of the last code request or of a refused code; the method step and the code step show it. */
    error: otpState.error,

    setVerificationMethod(method: ContactMethod) {
      setMethod(method);
      setTyped({});
      setError("");
    },

    async handleMethodSubmit({ emailOrPhone: contact = "" }: FormValues) {
      setEmailOrPhone(contact);
      setStep("sendingOTP");
      const isSent = await sendOTP(contact);
      if (!isSent) return setStep("selectMethod");
      reportCodeSent(verificationMethod);
      setTyped({});
      setStep("verificationCode");
    },

    handleOTPSubmit(entered: string) {
      if (otpState.loading) return;
      setCode(entered);
      setStep("newPassword");
    },

    handleOTPResend: () => sendOTP(emailOrPhone),

    async handleNewPasswordSubmit({ password = "" }: FormValues) {
      setStep("loading");
      try {
        await resetPassword(emailOrPhone, code, password);
        setStep("done");
      } catch (failure) {
        const message = messageOf(failure, "Failed to update password. Please try again.");
        showToast("error", message, { announce: "assertive" });
        if (REFUSED_CODE.test(message)) askForCodeAgain(message);
        else setStep("newPassword");
      }
    },

    handleBack() {
      if (step === "selectMethod") void navigate("/login");
      if (step === "newPassword") askForCodeAgain();
      if (step === "verificationCode") {
        setError("");
        setStep("selectMethod");
        announce(t("forgotPasswordFlow.returnedFromCode"));
      }
    },
  };
}
