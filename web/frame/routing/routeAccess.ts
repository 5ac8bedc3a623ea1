import type { UserRecord } from "@/data/records/user";
import { CREATOR_ROOT, hasCreatorAccess, isCreatorPath } from "@/data/users/roles";
import { isPublicAuthPath } from "./paths";

type LoginMethod = "email" | "phone";

export interface Visitor {
  user: UserRecord | null;
  loginMethod: LoginMethod | null;
  /** Nobody is signed in, and restoring a stored session has been tried or is pointless. */
  mustSignIn: boolean;
  /** The user has just arrived through a restored session and has not been sent home yet. */
  sessionRestoreWithoutUser: boolean;
}

export type RouteAccess =
  | { status: "allowed" | "authenticating" }
  | {
      status: "redirect";
      redirectTo: string;
      redirectState?: { emailOrPhone: string; method: LoginMethod };
    };

function unverifiedContact(user: UserRecord, method: LoginMethod): string | undefined {
  return user[`${method}Verified`] === true ? undefined : user[method];
}

export function routeAccess(path: string, visitor: Visitor): RouteAccess {
  const { user, loginMethod: method, mustSignIn, sessionRestoreWithoutUser } = visitor;
  if (isPublicAuthPath(path)) return { status: "allowed" };
  if (!user) {
    return mustSignIn ? { status: "redirect", redirectTo: "/login" } : { status: "authenticating" };
  }
  if (hasCreatorAccess(user)) {
    if (sessionRestoreWithoutUser && path === "/")
      return { status: "redirect", redirectTo: CREATOR_ROOT };
  } else if (isCreatorPath(path)) {
    return { status: "redirect", redirectTo: "/" };
  }
  const emailOrPhone = method && unverifiedContact(user, method);
  return emailOrPhone
    ? { status: "redirect", redirectTo: "/verify-account", redirectState: { emailOrPhone, method } }
    : { status: "allowed" };
}
