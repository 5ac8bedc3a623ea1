import { useEffect, useEffectEvent, useRef } from "react";
import { type ContactMethod, maskContact } from "@/account/contact";
import { AuthLayout } from "@/frame/auth-layout/AuthLayout";
import { showToast } from "@/frame/toast/showToast";
import { OtpCodeInput } from "./OtpCodeInput";
import { reportCodeSent } from "./reportCodeSent";
import { type OtpType, useOtpFlow } from "./useOtpFlow";

interface CodeCardProps {
  title: string;
  otpType: OtpType;
  contact: string;
  method: ContactMethod;
  submitLabel?: string;
  resendLabel?: string;
  initialError?: string;
  /** The screen is still acting on the accepted code. */
  isBusy?: boolean;
  onAccepted(): void;
  onBack(): void;
}

/** Sends a code as soon as it is shown, and has the server check what is entered. */
export function CodeCard(props: CodeCardProps) {
  const { contact, method } = props;
  const hasSent = useRef(false);
  const { otpState, sendOTP, verifyOTP } = useOtpFlow(props.otpType, {
    initialError: props.initialError,
    onFailure: (message) => showToast("error", message, { announce: "assertive" }),
  });

  async function send() {
    if (!(await sendOTP(contact)) || hasSent.current) return;
    hasSent.current = true;
    reportCodeSent(method);
  }

  async function verify(code: string) {
    if (await verifyOTP(contact, code)) props.onAccepted();
  }

  const sendFirstCode = useEffectEvent(send);
  useEffect(() => void sendFirstCode(), []);

  return (
    <AuthLayout
      title={props.title}
      subtitle={`Enter the verification code that has already been sent to ${maskContact(contact, method)}.`}
      onBack={props.onBack}
    >
      <OtpCodeInput
        isLoading={otpState.loading || props.isBusy}
        error={otpState.error}
        resendTimer={otpState.resendTimer}
        submitLabel={props.submitLabel}
        resendLabel={props.resendLabel}
        onSubmit={verify}
        onResend={send}
      />
    </AuthLayout>
  );
}
