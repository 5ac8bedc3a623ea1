import { localStore } from "@/data/browser/browserStorage";
import { ErrorMessages } from "@/data/errors/errorMessages";
import type { UserRecord } from "@/data/records/user";
import { makeRequest } from "@/data/server/makeRequest";
import { addUser, getUser, markEmailVerified, markPhoneVerified } from "@/data/users/userRows";
import { adoptToken, REGISTERED_VIA, redeemLoginOtp } from "./signIn";

const LAST_REQUEST_KEY = "lastOtpGenerateTime";
const THROTTLE_MS = 5000;

/** Within five seconds of a code of any kind, another request succeeds without being sent. */
async function requestCode(url: string, emailOrPhone: string): Promise<void> {
  const elapsed = Date.now() - Number.parseInt(localStore.read(LAST_REQUEST_KEY) ?? "", 10);
  if (elapsed >= 0 && elapsed < THROTTLE_MS) return;
  localStore.write(LAST_REQUEST_KEY, String(Date.now()));
  try {
    await makeRequest({
      url,
      method: "POST",
      data: { emailOrPhone, registeredVia: REGISTERED_VIA },
    });
  } catch (error) {
    localStore.remove(LAST_REQUEST_KEY);
    throw error;
  }
}

export function generateLoginOtp(emailOrPhone: string): Promise<void> {
  return requestCode("/auth/generate-login-otp", emailOrPhone);
}

/** A password is reset with an ordinary sign-in code. */
export const generatePasswordResetOtp = generateLoginOtp;

export function generateVerificationOtp(emailOrPhone: string): Promise<void> {
  return requestCode("/auth/generate-verification-otp", emailOrPhone);
}

export async function verifyVerificationOtp(
  emailOrPhone: string,
  otp: string,
): Promise<UserRecord> {
  const user = await makeRequest<UserRecord | null>({
    url: "/auth/verify-verification-otp",
    method: "POST",
    data: { emailOrPhone, otp, registeredVia: REGISTERED_VIA },
  });
  if (user?.id === undefined) throw new Error(ErrorMessages.USER_NOT_FOUND);
  if (!(await getUser(user.id))) await addUser({ ...user, isSessionActive: 0 });
  await (emailOrPhone.includes("@") ? markEmailVerified : markPhoneVerified)(user.id);
  return user;
}

export async function verifyPasswordResetOtp(
  emailOrPhone: string,
  otp: string,
): Promise<UserRecord | { token: string; message: string }> {
  const answer = await redeemLoginOtp(emailOrPhone, otp);
  if ("id" in answer) return answer;
  if (answer.accessToken) await adoptToken(answer.accessToken);
  return {
    token: answer.accessToken ?? "",
    message: answer.message || "OTP verified successfully",
  };
}
