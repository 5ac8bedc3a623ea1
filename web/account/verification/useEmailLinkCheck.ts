import { useEffect, useState } from "react";
import { messageOf } from "@/data/errors/errorMessages";
import { makeRequest } from "@/data/server/makeRequest";

export type VerifyEmailStatus = "loading" | "success" | "expired" | "error";

interface Outcome {
  status: VerifyEmailStatus;
  message: string;
}

async function checkLink(token: string | null, email: string | null): Promise<Outcome> {
  if (!token || !email) {
    const message =
      "Invalid verification link. Please check the link or request a new verification email.";
    return { status: "error", message };
  }
  try {
    await makeRequest({ url: "/auth/verify-email", method: "POST", data: { token, email } });
    const message = "Email verified successfully! You can now log in to your account.";
    return { status: "success", message };
  } catch (error) {
    const message = messageOf(error, "Email verification failed. Please try again.");
    return { status: /expired/i.test(message) ? "expired" : "error", message };
  }
}

/** Has the server check the link of a verification e-mail. */
export function useEmailLinkCheck(token: string | null, email: string | null): Outcome {
  const [outcome, setOutcome] = useState<Outcome>({ status: "loading", message: "" });
  useEffect(() => void checkLink(token, email).then(setOutcome), [token, email]);
  return outcome;
}
