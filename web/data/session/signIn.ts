import { isOnline } from "@/data/browser/isOnline";
import { ErrorMessages, messageOf } from "@/data/errors/errorMessages";
import {
  flushLearningEvents,
  sendPendingLearningEvents,
} from "@/data/learning-events/learningEventQueue";
import type { UserRecord } from "@/data/records/user";
import { makeRequest } from "@/data/server/makeRequest";
import {
  handleSessionExpired,
  isOnlineAuthFailure,
  rearmSessionExpiry,
} from "@/data/server/sessionExpiry";
import { clearStoredToken, setStoredToken } from "@/data/server/tokenStore";
import { stopSyncing } from "@/data/sync/schedule";
import { onLoginOrGetMe, onLogout, startSyncing } from "@/data/sync/tovaliDatabaseSynchronizer";
import { storeSignedInUser } from "@/data/sync/userPull";
import { deactivateUsers, getActiveUser } from "@/data/users/userRows";

/** Tells the server which product an account or a code is for. */
export const REGISTERED_VIA = "tovali";

export type SignInAnswer =
  UserRecord | { accessToken?: string; user?: UserRecord; message?: string };

export async function loginUser(emailOrPhone: string, password: string): Promise<UserRecord> {
  const answer = await makeRequest<SignInAnswer>({
    url: "/auth/login",
    method: "POST",
    data: { emailOrPhone, password },
  }).catch((error: unknown) => {
    throw new Error(loginErrorMessage(error));
  });
  const user = await completeSignIn(answer);
  startSyncing(user.sessionId);
  return user;
}

/** The session restore that follows it starts the synchroniser. */
export async function verifyLoginOtp(emailOrPhone: string, otp: string): Promise<UserRecord> {
  return completeSignIn(await redeemLoginOtp(emailOrPhone, otp));
}

export function redeemLoginOtp(emailOrPhone: string, otp: string): Promise<SignInAnswer> {
  const data = { emailOrPhone, otp, registeredVia: REGISTERED_VIA };
  return makeRequest({ url: "/auth/verify-login-otp", method: "POST", data });
}

/** Whoever was signed in leaves first, so that their rows never travel under this token. */
export async function adoptToken(token: string): Promise<void> {
  stopSyncing();
  await deactivateUsers();
  await setStoredToken(token);
  rearmSessionExpiry();
}

async function completeSignIn(answer: SignInAnswer | string | null): Promise<UserRecord> {
  if (typeof answer !== "object" || !answer) throw new Error(ErrorMessages.LOGIN_FAILED);
  const { accessToken, user } = "id" in answer ? { accessToken: undefined, user: answer } : answer;
  if (!user) throw new Error(ErrorMessages.LOGIN_FAILED);
  if (accessToken) await adoptToken(accessToken);
  await storeSignedInUser(user);
  void sendPendingLearningEvents();
  return onLoginOrGetMe();
}

function loginErrorMessage(failure: unknown): string {
  const message = messageOf(failure, "");
  const text = message.replace(/^Request failed with status \d+:\s*/i, "").trim();
  const refused =
    /user not found or invalid credentials|^unauthorized$/i.test(text) ||
    /status 401/i.test(message);
  if (refused) return /blocked|inactive/i.test(text) ? text : ErrorMessages.INVALID_CREDENTIALS;
  return text || message || ErrorMessages.LOGIN_FAILED;
}

/** Restores the session. Unless the server rejects it, the cached user serves without a server. */
export async function getMe(): Promise<UserRecord> {
  // Online, the server is asked whether or not a user is cached, so it is asked while the cache
  // is read rather than after: every start waited for both in turn. Its answer, or its failure, is
  // taken below; until then the failure must not count as unhandled.
  const refresh = isOnline() ? onLoginOrGetMe() : undefined;
  refresh?.catch(() => {});
  const cached = await getActiveUser();
  const user = cached ? await refreshedOrCached(cached, refresh) : await downloadUser(refresh);
  startSyncing(user.sessionId);
  return user;
}

function downloadUser(refresh: Promise<UserRecord> | undefined): Promise<UserRecord> {
  if (!refresh) throw new Error("No cached user found and offline. Please connect to internet.");
  return refresh;
}

async function refreshedOrCached(
  cached: UserRecord,
  refresh: Promise<UserRecord> | undefined,
): Promise<UserRecord> {
  if (!refresh) {
    console.log("Offline: Using cached user from IndexedDB");
    return cached;
  }
  try {
    return await refresh;
  } catch (error) {
    if (isOnlineAuthFailure(messageOf(error))) {
      await handleSessionExpired();
      throw error;
    }
    console.warn("Sync failed, using cached user:", error);
    return cached;
  }
}

/** Sends what is pending and ends the session; what could not be sent waits for the user's return. */
export async function logoutUser(): Promise<void> {
  try {
    const sessionId = (await getActiveUser().catch(() => undefined))?.sessionId;
    await flushLearningEvents();
    await onLogout(sessionId);
    await deactivateUsers();
    if (!sessionId) return;
    // The server lets the session lapse by itself when it cannot be told.
    await makeRequest({
      url: "/auth/logout",
      method: "POST",
      data: { sessionId },
      requiresAuth: true,
    }).catch(() => {});
  } finally {
    await clearStoredToken();
  }
}
