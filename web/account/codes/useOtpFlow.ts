import { useRef, useState } from "react";
import { useCountdown } from "@/account/timing/useCountdown";
import { messageOf } from "@/data/errors/errorMessages";
import {
  generateLoginOtp,
  generatePasswordResetOtp,
  generateVerificationOtp,
  verifyPasswordResetOtp,
  verifyVerificationOtp,
} from "@/data/session/oneTimeCodes";
import { verifyLoginOtp } from "@/data/session/signIn";

const RESEND_SECONDS = 300;

const SERVER_CALLS = {
  login: { request: generateLoginOtp, check: verifyLoginOtp },
  resetPassword: { request: generatePasswordResetOtp, check: verifyPasswordResetOtp },
  verification: { request: generateVerificationOtp, check: verifyVerificationOtp },
};

export type OtpType = keyof typeof SERVER_CALLS;

interface OtpFlowOptions {
  initialError?: string;
  /** Called once for each failure. */
  onFailure?: (message: string) => void;
}

/**
 * One exchange of a one-time code. Its calls resolve with whether they succeeded; one made while
 * another runs does nothing.
 */
export function useOtpFlow(
  otpType: OtpType,
  { initialError = "", onFailure }: OtpFlowOptions = {},
) {
  const isBusy = useRef(false);
  const [loading, setLoading] = useState(false);
  const [error, setError] = useState(initialError);
  const [resendTimer, setResendTimer] = useCountdown(RESEND_SECONDS);
  const { request, check } = SERVER_CALLS[otpType];

  async function run(call: () => Promise<unknown>, fallback?: string): Promise<boolean> {
    if (isBusy.current) return false;
    isBusy.current = true;
    setLoading(true);
    setError("");
    try {
      await call();
      return true;
    } catch (failure) {
      const message = messageOf(failure, fallback);
      setError(message);
      onFailure?.(message);
      return false;
    } finally {
      isBusy.current = false;
      setLoading(false);
    }
  }

  async function sendOTP(emailOrPhone: string): Promise<boolean> {
    if (isBusy.current) return false;
    const isSent = await run(() => request(emailOrPhone), "Failed to send verification code");
    setResendTimer(isSent ? RESEND_SECONDS : 0);
    return isSent;
  }

  return {
    otpState: { loading, error, resendTimer },
    sendOTP,
    verifyOTP: (emailOrPhone: string, otp: string) => run(() => check(emailOrPhone, otp)),
    setError,
    restartCountdown: () => setResendTimer(RESEND_SECONDS),
  };
}
