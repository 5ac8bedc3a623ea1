import { SPELLING_COURSE_ID } from "@/data/records/course";
import { type LearningMode, normaliseMode } from "@/data/records/learningMode";
import type { CourseCustomData, ProductProps, UserRecord } from "@/data/records/user";

type MaybeUser = UserRecord | null | undefined;

export function enrolledCourseIds(user: MaybeUser): string[] {
  return (user?.customProps?.tovali?.enrolledCourses ?? []).map(String);
}

/** What the course has stored for the user; empty when it has stored nothing. */
export function courseCustomData(user: MaybeUser, courseId: string): CourseCustomData {
  const data = user?.customProps?.tovali?.[courseId];
  return typeof data === "object" && data !== null ? (data as CourseCustomData) : {};
}

export function spellingToolMode(user: MaybeUser): LearningMode {
  return normaliseMode(courseCustomData(user, SPELLING_COURSE_ID).mode);
}

/** A copy of the user with these product properties replaced and all others kept. */
export function withProductProps(user: UserRecord, changes: ProductProps): UserRecord {
  const tovali = { ...user.customProps?.tovali, ...changes };
  return { ...user, customProps: { ...user.customProps, tovali } };
}
