import { type ContactMethod, methodOf } from "@/account/contact";
import type { HandedState } from "@/account/useHandedState";
import type { UserRecord } from "@/data/records/user";
import { homePathForUser } from "@/data/users/roles";
import type { UserSnapshot } from "@/state/user/userMachine";

/** The machine still holds the user while it signs them out. */
export function signedInUserOf(userState: UserSnapshot): UserRecord | null {
  return userState.matches("logout") ? null : userState.context.user;
}

/**
 * Where a user goes from the sign-in screen: home, or first to verify the contact used.
 * A restored session has no `loginMethod`.
 */
export function landingFor(
  user: UserRecord,
  loginMethod: ContactMethod | null,
  typed: string,
): { to: string; state?: HandedState } {
  const method = loginMethod ?? (user.email ? "email" : methodOf(typed));
  const isVerified = Boolean(user[method] && user[`${method}Verified`]);
  const emailOrPhone = loginMethod ? user[method] || typed : typed || user.email || user.phone;
  return isVerified || !emailOrPhone
    ? { to: homePathForUser(user) }
    : { to: "/verify-account", state: { emailOrPhone, method } };
}
