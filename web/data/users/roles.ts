import { USER_ROLES, type UserRecord, type UserRole } from "@/data/records/user";

type MaybeUser = UserRecord | null | undefined;

export const CREATOR_ROOT = "/course-creator";

const ROLE_LABELS: Record<UserRole, string | null> = {
  learner: null,
  course_creator: "Course creator",
  course_reviewer: "Content reviewer",
  content_admin: "Content admin",
};

export function getUserRole(user: MaybeUser): UserRole {
  return USER_ROLES.find((role) => role === user?.customProps?.tovali?.role) ?? "learner";
}

export function isCourseCreator(user: MaybeUser): boolean {
  return getUserRole(user) === "course_creator";
}

export function hasCreatorAccess(user: MaybeUser): boolean {
  return getUserRole(user) !== "learner";
}

export function getRoleLabel(user: MaybeUser): string | null {
  return ROLE_LABELS[getUserRole(user)];
}

export function homePathForUser(user: MaybeUser): string {
  return hasCreatorAccess(user) ? CREATOR_ROOT : "/";
}

export function isCreatorPath(path: string): boolean {
  return path === CREATOR_ROOT || path.startsWith(`${CREATOR_ROOT}/`);
}
