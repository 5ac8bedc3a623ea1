import { dispatchDataEvent } from "@/data/browser/dataEvents";
import { getCourseById } from "@/data/courses/courseQueries";
import { appDatabase } from "@/data/database/appDatabase";
import { clearProgressSyncVersions } from "@/data/database/syncVersions";
import { clearAllLearnDraftsForCourse } from "@/data/drafts/chapterExerciseDraft";
import { isPreviewActive } from "@/data/preview/previewFlag";
import { LEARNING_MODES } from "@/data/records/learningMode";
import type { CourseCustomData, ProductProps, UserId, UserRecord } from "@/data/records/user";
import { requestUpload } from "@/data/sync/schedule";
import { courseCustomData, enrolledCourseIds, withProductProps } from "@/data/users/productProps";
import { editUser, getUser } from "@/data/users/userRows";
import { putOwnAction, replaceCourseProgressActions } from "./actionRows";
import { statsKey } from "./progressStats";

// Each of these gives nothing when the user is not stored.

interface Enrolment {
  userId: UserId;
  courseId: string;
}

/** Reads and writes in one transaction, so that no other change to the user is lost. */
function changeProductProps(
  { userId, courseId }: Enrolment,
  change: (user: UserRecord) => ProductProps | undefined,
): Promise<UserRecord | undefined> {
  return appDatabase.changeLearnerData(async () => {
    const user = await getUser(userId);
    const changes = user && change(user);
    if (!user || !changes) return user;
    const changed = withProductProps(user, changes);
    return isPreviewActive(courseId) ? changed : editUser(userId, changed);
  });
}

export async function enrollUserInCourse(enrolment: Enrolment): Promise<UserRecord | undefined> {
  const { courseId } = enrolment;
  if (!(await getCourseById(courseId))) return undefined;
  return changeProductProps(enrolment, (user) => {
    const enrolled = enrolledCourseIds(user);
    return enrolled.includes(courseId) ? undefined : { enrolledCourses: [...enrolled, courseId] };
  });
}

/** Merges `data` into what the course keeps for the user; its top-level fields replace. */
export function setCourseCustomData({
  data,
  ...enrolment
}: Enrolment & { data: CourseCustomData }): Promise<UserRecord | undefined> {
  const { courseId } = enrolment;
  return changeProductProps(enrolment, (user) => ({
    [courseId]: { ...courseCustomData(user, courseId), ...data },
  }));
}

/** Forgets everything that the user did in the course, and asks the server to do the same. */
export async function resetCourseForUser(enrolment: Enrolment): Promise<UserRecord | undefined> {
  const { userId, courseId } = enrolment;
  if (isPreviewActive(courseId)) return getUser(userId);
  const user = await appDatabase.changeLearnerData(async () => {
    const unenrolled = await changeProductProps(enrolment, (stored) => ({
      enrolledCourses: enrolledCourseIds(stored).filter((id) => id !== courseId),
      [courseId]: {},
    }));
    if (unenrolled) await resetCourseActionsAndStats(enrolment, unenrolled.sessionId);
    return unenrolled;
  });
  if (!user) return undefined;
  dispatchDataEvent("attempt-history-updated");
  await clearAllLearnDraftsForCourse(userId, courseId);
  requestUpload();
  return user;
}

async function resetCourseActionsAndStats(
  { userId, courseId }: Enrolment,
  sessionId = "",
): Promise<void> {
  for (const mode of LEARNING_MODES) {
    await replaceCourseProgressActions({ userId, courseId, mode }, []);
    await appDatabase.userProgressStatsByMode.delete(statsKey({ userId, courseId, mode }));
  }
  await appDatabase.attemptHistory.where("[userId+courseId]").equals([userId, courseId]).delete();
  await clearProgressSyncVersions(userId, courseId);
  await putOwnAction({
    id: courseId,
    type: "COURSE_RESET",
    courseId,
    userId,
    mode: "learn",
    timestamp: new Date(),
    sessionId,
    syncStatus: "pending",
  });
}
