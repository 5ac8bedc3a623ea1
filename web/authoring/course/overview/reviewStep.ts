import { approveCourseReview, submitCourseForReview } from "@/authoring/api/reviewApi";
import {
  type CourseReviewStatus,
  canReviewCourses,
  canSubmitCourses,
} from "@/authoring/reviewStatus";
import type { UserRecord } from "@/data/records/user";

const SUBMIT = {
  label: "Submit for review",
  busyLabel: "Submitting…",
  send: submitCourseForReview,
  successText: "Sent for review. A reviewer will approve it or send it back with changes.",
  failureText: "Could not submit this course for review.",
};

export type ReviewAction = typeof SUBMIT;

const APPROVE: ReviewAction = {
  label: "Mark as reviewed",
  busyLabel: "Marking…",
  send: approveCourseReview,
  successText:
    "Marked as reviewed. It is now ready to publish — releasing it to learners is a separate step in the admin panel.",
  failureText: "Could not mark this course as reviewed.",
};

/** What this user can do to move the course on, or a note on why there is nothing to do. */
export function reviewStep(
  status: CourseReviewStatus,
  user: UserRecord | null,
): { action?: ReviewAction; note?: string } {
  switch (status) {
    case "draft":
      return canSubmitCourses(user) ? { action: SUBMIT } : {};
    case "in_review":
    case "submitted":
      return canReviewCourses(user)
        ? { action: APPROVE }
        : {
            note: "With a reviewer. You will be able to edit it again if they send it back with changes.",
          };
    case "ready_to_publish":
      return {
        note: "Reviewed — ready to publish. Releasing it to learners is a separate step in the admin panel.",
      };
    case "published":
      return { note: "Published — it cannot be edited. Create a new course instead." };
    case "archived":
      return {
        note: "Taken down — already released, so it cannot be edited. Create a new course instead.",
      };
  }
}
