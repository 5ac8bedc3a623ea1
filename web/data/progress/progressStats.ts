import {
  assertOneKindOfChildren,
  fetchExercisesForChapter,
  getChapterById,
  getCourseById,
  getModuleById,
} from "@/data/courses/courseQueries";
import { appDatabase, type StatsKey } from "@/data/database/appDatabase";
import type { ProgressScope } from "@/data/database/syncVersions";
import { ErrorMessages } from "@/data/errors/errorMessages";
import { isPreviewActive } from "@/data/preview/previewFlag";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { LearningMode } from "@/data/records/learningMode";
import type { ProgressStats, ProgressTotals } from "@/data/records/progress";
import type { UserId } from "@/data/records/user";
import { actionsInScope } from "./actionCache";
import { addToTotals, recounted, sumOfTotals } from "./totals";

export interface ScoreEvent {
  exercise?: ExerciseRecord;
  score?: number;
  /** Present when the exercise was completed before in this mode. */
  previousScore?: number;
  mode: LearningMode;
}

const table = appDatabase.userProgressStatsByMode;

export const statsKey = ({ courseId, userId, mode }: ProgressScope): StatsKey => [
  courseId,
  userId,
  mode,
];

/**
 * The stored totals, or else new ones from the course and the stored answers. Those are not marked
 * for upload: the server may know of more answers than this device.
 */
export async function getProgressStats(scope: ProgressScope): Promise<ProgressStats> {
  return (await table.get(statsKey(scope))) ?? createProgressStats(scope);
}

/** Gives the totals only if it had to build them, which spares reading a large record. */
export async function createMissingProgressStats(
  scope: ProgressScope,
): Promise<ProgressStats | undefined> {
  const isStored = (await table.where(":id").equals(statsKey(scope)).count()) > 0;
  return isStored ? undefined : createProgressStats(scope);
}

async function createProgressStats(scope: ProgressScope): Promise<ProgressStats> {
  const course = await getCourseById(scope.courseId);
  const unscored = await buildUnscoredStats(scope, course?.moduleIds ?? []);
  if (!course) return unscored;
  return appDatabase.changeLearnerData(async () => {
    const arrivedMeanwhile = await table.get(statsKey(scope));
    if (arrivedMeanwhile) return arrivedMeanwhile;
    const stats = recounted(unscored, await actionsInScope(scope).toArray());
    if (!isPreviewActive()) await table.put(stats);
    return stats;
  });
}

async function buildUnscoredStats(
  { courseId, userId, mode }: ProgressScope,
  moduleIds: string[],
): Promise<ProgressStats> {
  const modules: Record<string, ProgressTotals> = {};
  const chapters: Record<string, ProgressTotals> = {};

  async function chapterTotals(id: string): Promise<ProgressTotals[]> {
    const chapter = await getChapterById(id);
    if (!chapter) return [];
    const exercises = await fetchExercisesForChapter({ chapter });
    chapters[id] = {
      ...sumOfTotals([]),
      totalExercises: exercises.length,
      maxScore: exercises.reduce((sum, exercise) => sum + (exercise.data.score ?? 0), 0),
      exerciseIds: exercises.map((exercise) => exercise.id),
    };
    return [chapters[id]];
  }

  async function moduleTotals(id: string, ancestors: string[]): Promise<ProgressTotals[]> {
    const module = await getModuleById(id);
    if (!module || ancestors.includes(id)) return [];
    assertOneKindOfChildren(module);
    const parts: ProgressTotals[] = [];
    for (const chapterId of module.chapterIds ?? [])
      parts.push(...(await chapterTotals(chapterId)));
    for (const childId of module.submoduleIds ?? []) {
      parts.push(...(await moduleTotals(childId, [...ancestors, id])));
    }
    modules[id] = sumOfTotals(parts);
    return [modules[id]];
  }

  for (const id of moduleIds) await moduleTotals(id, []);
  const now = new Date();
  const course = sumOfTotals(Object.values(chapters));
  return { courseId, userId, mode, course, modules, chapters, createdAt: now, updatedAt: now };
}

/** Adds a result to the totals; a repeated exercise moves the score and is not counted again. */
export async function consolidateExerciseScore({
  courseId,
  userId,
  event: { exercise, score, previousScore, mode },
}: {
  courseId: string;
  userId: UserId;
  event: ScoreEvent;
}): Promise<ProgressStats> {
  if (!exercise || typeof score !== "number") throw new Error(ErrorMessages.INVALID_EXERCISE_DATA);
  const scope = { courseId, userId, mode };
  const created = await createMissingProgressStats(scope);
  return appDatabase.changeLearnerData(async () => {
    const stats = (await table.get(statsKey(scope))) ?? created;
    if (!stats) throw new Error(ErrorMessages.USER_PROGRESS_NOT_FOUND);
    const isRepeat = typeof previousScore === "number";
    addToTotals(
      stats,
      exercise.hierarchy,
      isRepeat ? score - previousScore : score,
      isRepeat ? 0 : 1,
    );
    stats.syncStatus = "pending";
    if (!isPreviewActive()) await table.put(stats);
    return stats;
  });
}
