import { CREATOR_ROOT, isCreatorPath } from "@/data/users/roles";

const PUBLIC_AUTH_PATHS = [
  "/login",
  "/login-via-otp",
  "/register",
  "/forgot-password",
  "/verify-account",
  "/verify-email",
  "/email-verification-pending",
  "/delete-account",
];
const LEARNER_COURSE_PATHS = ["/course", "/module", "/chapter", "/exercise", "/score"];

const isWithin = (roots: string[], path: string) =>
  roots.some((root) => path === root || path.startsWith(`${root}/`));

export const isPublicAuthPath = (path: string) => isWithin(PUBLIC_AUTH_PATHS, path);
export const isLearnerCoursePath = (path: string) => isWithin(LEARNER_COURSE_PATHS, path);

/** The profile screens of the area, the learner's or the creator's, that a path lies in. */
export function profilePathsFor(path: string) {
  if (!isCreatorPath(path)) return { profile: "/profile", edit: "/edit-profile", back: "/" };
  const profile = `${CREATOR_ROOT}/profile-settings`;
  return { profile, edit: `${profile}/edit`, back: CREATOR_ROOT };
}

/** The profile page that a navigation state asks to return to; no other target is accepted. */
export function profileReturnPath(state: unknown): string | null {
  const path = state instanceof Object && "returnTo" in state ? state.returnTo : null;
  return typeof path === "string" && path === profilePathsFor(path).profile ? path : null;
}
