import { appDatabase } from "@/data/database/appDatabase";
import { isPreviewActive } from "@/data/preview/previewFlag";
import { normaliseMode } from "@/data/records/learningMode";
import type { ProgressAction, UserProgress } from "@/data/records/progress";
import type { UserId } from "@/data/records/user";
import { syncProgressDownstream } from "@/data/sync/progressPull";
import { requestUpload } from "@/data/sync/schedule";
import { enrolledCourseIds } from "@/data/users/productProps";
import { getUser } from "@/data/users/userRows";
import { putOwnAction } from "./actionRows";
import { getCourseIdsWithProgressActions, getProgressActionsForCourse } from "./progressQueries";
import { createMissingProgressStats, getProgressStats } from "./progressStats";

type KnownProgress = UserProgress | null | undefined;

/** The actions of all the user's courses, without totals; null when there is no such course. */
export async function loadUserProgress(userId: UserId): Promise<UserProgress | null> {
  const user = await getUser(userId);
  if (!user) return null;
  const courseIds = new Set([
    ...enrolledCourseIds(user),
    ...(await getCourseIdsWithProgressActions(userId)),
  ]);
  if (courseIds.size === 0) return null;
  const perCourse = [...courseIds].map((courseId) =>
    getProgressActionsForCourse({ courseId, userId }),
  );
  return { actions: (await Promise.all(perCourse)).flat(), stats: null };
}

/** The existing progress with this course's stored actions and totals. */
export async function buildCourseProgress(
  userId: UserId,
  courseId: string,
  existing: KnownProgress,
): Promise<UserProgress> {
  const [actions, stats, testStats] = await Promise.all([
    getProgressActionsForCourse({ courseId, userId }),
    getProgressStats({ courseId, userId, mode: "learn" }),
    getProgressStats({ courseId, userId, mode: "test" }),
  ]);
  return { actions: actionsOfOtherCourses(existing, courseId).concat(actions), stats, testStats };
}

export async function progressAfterCourseReset(course: {
  courseId: string;
  userId: UserId;
  existingProgress: KnownProgress;
}): Promise<UserProgress> {
  const { courseId, userId, existingProgress } = course;
  const progress = await buildCourseProgress(userId, courseId, null);
  return { ...progress, actions: actionsOfOtherCourses(existingProgress, courseId) };
}

function actionsOfOtherCourses(progress: KnownProgress, courseId: string): ProgressAction[] {
  return (progress?.actions ?? []).filter((action) => String(action.courseId) !== courseId);
}

/** `replaced` is the stored action that the new one took the place of. */
export async function recordProgressAction({
  action,
  existingProgress,
}: {
  action: ProgressAction;
  existingProgress: KnownProgress;
}): Promise<{ progress: UserProgress; replaced?: ProgressAction }> {
  const row: ProgressAction = {
    ...action,
    mode: normaliseMode(action.mode),
    syncStatus: "pending",
  };
  let replaced: ProgressAction | undefined;
  if (!isPreviewActive()) {
    // Totals built after the write would hold this answer before it is consolidated. A course
    // whose totals cannot be built still gets its answer stored, and fails further down.
    await createMissingProgressStats(row).catch(() => {});
    replaced = await appDatabase.changeLearnerData(() => putOwnAction(row));
    requestUpload();
  }
  return {
    progress: await buildCourseProgress(row.userId, row.courseId, existingProgress),
    replaced,
  };
}

/** Pulls the course's progress first; without the server the local data serves. */
export async function refreshCourseProgress(course: {
  userId: UserId;
  courseId: string;
  existingProgress: KnownProgress;
}): Promise<UserProgress> {
  const { userId, courseId, existingProgress } = course;
  try {
    await syncProgressDownstream({ courseIds: [courseId], includeLearnSessions: false });
  } catch (error) {
    console.warn("[learnerProgress] Course progress refresh failed; using local progress:", error);
  }
  return buildCourseProgress(userId, courseId, existingProgress);
}

/** The loaded courses' actions replace theirs in the current progress, whose totals stay. */
export function mergeUserProgress(current: KnownProgress, loaded: UserProgress): UserProgress {
  if (!current) return loaded;
  const loadedActions = loaded.actions.filter((action) => action.courseId);
  const loadedCourses = new Set(loadedActions.map((action) => String(action.courseId)));
  const kept = current.actions.filter((action) => !loadedCourses.has(String(action.courseId)));
  return {
    actions: kept.concat(loadedActions),
    stats: current.stats ?? loaded.stats,
    testStats: current.testStats ?? loaded.testStats,
  };
}
