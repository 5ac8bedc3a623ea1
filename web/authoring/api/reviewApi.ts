import { apiPath } from "@/data/server/apiPath";
import { authoringRequest, isNotFound } from "./authoringRequest";

/** `lockVersion` is sent back unchanged; the server refuses a stale one. */
interface CourseDraft {
  id: string;
  lockVersion: number;
}

interface CourseReview extends CourseDraft {
  courseId: string;
  draftId: string;
}

const draftPath = (courseId: string) => apiPath`/course/${courseId}/draft`;

async function getCourseDraft(courseId: string): Promise<CourseDraft | null> {
  try {
    return (await authoringRequest<CourseDraft | null>("GET", draftPath(courseId))) || null;
  } catch (error) {
    if (isNotFound(error)) return null;
    throw error;
  }
}

const createCourseDraft = (courseId: string) =>
  authoringRequest<CourseDraft>("POST", draftPath(courseId), {});

async function fetchSubmittedReviews(): Promise<CourseReview[]> {
  const answer = await authoringRequest<unknown>("GET", "/course/reviews?status=submitted");
  return Array.isArray(answer) ? answer : [];
}

export async function submitCourseForReview(courseId: string): Promise<void> {
  const { id, lockVersion } =
    (await getCourseDraft(courseId)) ?? (await createCourseDraft(courseId));
  await authoringRequest("POST", draftPath(courseId) + apiPath`/${id}/submit`, { lockVersion });
}

export async function approveCourseReview(courseId: string): Promise<void> {
  const draft = await getCourseDraft(courseId);
  if (!draft) throw new Error("This course has no draft waiting for review.");
  const review = (await fetchSubmittedReviews()).find(
    (candidate) => candidate.courseId === courseId && candidate.draftId === draft.id,
  );
  if (!review) throw new Error("This course is not waiting for review.");
  await authoringRequest(
    "POST",
    draftPath(courseId) + apiPath`/${draft.id}/review/${review.id}/approve`,
    { reviewLockVersion: review.lockVersion, draftLockVersion: draft.lockVersion },
  );
}
