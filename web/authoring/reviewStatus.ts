import type { PayloadCourse } from "@/data/records/coursePayload";
import type { UserRecord } from "@/data/records/user";
import { getUserRole } from "@/data/users/roles";

const STATUS_LABELS = {
  draft: "Draft",
  in_review: "In review",
  submitted: "In review",
  ready_to_publish: "Reviewed",
  published: "Published",
  archived: "Taken down",
};

/** Where a course stands on its way to publication. */
export type CourseReviewStatus = keyof typeof STATUS_LABELS;

const isReviewStatus = (text: string): text is CourseReviewStatus =>
  Object.hasOwn(STATUS_LABELS, text);

export function reviewStatusOf(
  course: Pick<PayloadCourse, "publishStatus" | "status">,
): CourseReviewStatus {
  const status = course.publishStatus ?? course.status ?? "";
  return isReviewStatus(status) ? status : "draft";
}

export const reviewStatusLabel = (status: CourseReviewStatus) => STATUS_LABELS[status];

export const canSubmitCourses = (user?: UserRecord | null) =>
  ["course_creator", "content_admin"].includes(getUserRole(user));

export const canReviewCourses = (user?: UserRecord | null) =>
  ["course_reviewer", "content_admin"].includes(getUserRole(user));
