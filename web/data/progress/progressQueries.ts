import { appDatabase } from "@/data/database/appDatabase";
import type { ProgressScope } from "@/data/database/syncVersions";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { LearningMode } from "@/data/records/learningMode";
import type { ProgressAction, ProgressActionType } from "@/data/records/progress";
import type { UserId } from "@/data/records/user";
import { cachedActions } from "./actionCache";

interface CourseQuery {
  courseId: string;
  userId: UserId | undefined;
  mode?: LearningMode;
}

export async function getProgressActions(scope: ProgressScope): Promise<ProgressAction[]> {
  return [...(await cachedActions(scope))];
}

/** The learn actions, then the test actions. */
export async function getProgressActionsForCourse(
  course: Omit<ProgressScope, "mode">,
): Promise<ProgressAction[]> {
  const learn = await cachedActions({ ...course, mode: "learn" });
  return learn.concat(await cachedActions({ ...course, mode: "test" }));
}

/** Oldest first. */
export async function getProgressActionsByType({
  courseId,
  userId,
  type,
  mode = "learn",
}: CourseQuery & { type: ProgressActionType }): Promise<ProgressAction[]> {
  if (userId === undefined) return [];
  return appDatabase.userProgressActionsByMode
    .where("[courseId+userId+type+mode]")
    .equals([courseId, userId, type, mode])
    .sortBy("timestamp");
}

/** The courses in which the user has started or completed a module, a chapter or an exercise. */
export async function getCourseIdsWithProgressActions(userId: UserId): Promise<string[]> {
  // Not `uniqueKeys`: WebKit cannot open such a cursor on an empty table.
  const keys = await appDatabase.userProgressActionsByMode
    .orderBy("[courseId+userId+type+mode]")
    .keys();
  const courseIds = (keys as unknown as [string, UserId, ProgressActionType][])
    .filter(
      ([courseId, owner, type]) => courseId && owner === userId && !type.startsWith("COURSE_"),
    )
    .map(([courseId]) => String(courseId));
  return [...new Set(courseIds)];
}

/** The exercises that earned less than the full marks they had when they were answered. */
export async function fetchIncorrectExercises(query: CourseQuery): Promise<ExerciseRecord[]> {
  const answers = await getProgressActionsByType({ ...query, type: "EXERCISE_COMPLETE" });
  return answers.flatMap(({ data }) =>
    data?.exercise && typeof data.score === "number" && data.score < (data.exercise.data.score ?? 0)
      ? data.exercise
      : [],
  );
}

/** The starts of the most recently begun chapters that are still unfinished, oldest first. */
export async function fetchRecentChapterStartedActions({
  howMany,
  ...query
}: CourseQuery & { howMany: number }): Promise<ProgressAction[]> {
  const started = await getProgressActionsByType({ ...query, type: "CHAPTER_START" });
  const completed = await getProgressActionsByType({ ...query, type: "CHAPTER_COMPLETE" });
  const completedIds = new Set(completed.map((action) => action.id));
  const open = started.filter((action) => !completedIds.has(action.id));
  return open.slice(Math.max(0, open.length - howMany));
}
