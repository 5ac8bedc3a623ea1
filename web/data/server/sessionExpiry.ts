import { ErrorMessages } from "@/data/errors/errorMessages";
import { stopSyncing } from "@/data/sync/schedule";
import { deactivateUsers } from "@/data/users/userRows";
import { clearStoredToken } from "./tokenStore";

export const AUTHENTICATION_REQUIRED = "Authentication required. Please log in.";

type SessionExpiredHandler = (event: { type: "SESSION_EXPIRED" }) => void;

let handler: SessionExpiredHandler | null = null;
let expiry: Promise<void> | undefined;

export function setSessionExpiredHandler(next: SessionExpiredHandler | null): void {
  handler = next;
}

/** Lets the next rejected request end the session again; called when a sign-in has a new token. */
export function rearmSessionExpiry(): void {
  expiry = undefined;
}

/** Ends the session, once however many requests the server rejects. */
export function handleSessionExpired(): Promise<void> {
  if (expiry) return expiry.catch(() => {});
  expiry = endSession();
  return expiry;
}

async function endSession(): Promise<void> {
  await clearStoredToken();
  stopSyncing();
  await deactivateUsers();
  handler?.({ type: "SESSION_EXPIRED" });
}

/** Whether a failure's message means that the server rejected the session. */
export function isOnlineAuthFailure(message: string): boolean {
  const text = message.trim();
  return (
    [AUTHENTICATION_REQUIRED, ErrorMessages.PLEASE_LOG_IN, "Unauthorized"].includes(text) ||
    /status 40[13]|session is invalid|invalid or expired/i.test(text) ||
    (/session/i.test(text) && /expired/i.test(text))
  );
}
