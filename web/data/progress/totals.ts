import type { ExerciseHierarchy } from "@/data/records/exercise";
import type { ProgressAction, ProgressStats, ProgressTotals } from "@/data/records/progress";

export function sumOfTotals(parts: ProgressTotals[]): ProgressTotals {
  return {
    totalExercises: parts.reduce((sum, part) => sum + part.totalExercises, 0),
    maxScore: parts.reduce((sum, part) => sum + part.maxScore, 0),
    currentScore: 0,
    exercisesCompleted: 0,
    exerciseIds: parts.flatMap((part) => part.exerciseIds),
  };
}

/** A record in which nothing was ever scored has nothing to tell the server. */
export function wasEverScored(stats: ProgressStats): boolean {
  return stats.course.exercisesCompleted > 0 || stats.course.currentScore !== 0;
}

/** Adds to the course's totals and to those of the chapter and modules named. Changes `stats`. */
export function addToTotals(
  stats: ProgressStats,
  place: ExerciseHierarchy | undefined,
  points: number,
  completions: number,
): void {
  const add = (totals = sumOfTotals([])): ProgressTotals => ({
    ...totals,
    currentScore: totals.currentScore + points,
    exercisesCompleted: totals.exercisesCompleted + completions,
  });
  stats.course = add(stats.course);
  if (!place) return;
  stats.chapters[place.chapterId] = add(stats.chapters[place.chapterId]);
  for (const id of place.moduleIds) stats.modules[id] = add(stats.modules[id]);
}

/** The same course structure with the scores that these actions add up to. */
export function recounted(stats: ProgressStats, actions: readonly ProgressAction[]): ProgressStats {
  const unscored = (totals: ProgressTotals) => ({
    ...totals,
    currentScore: 0,
    exercisesCompleted: 0,
  });
  const allUnscored = (totalsById: Record<string, ProgressTotals>) =>
    Object.fromEntries(Object.entries(totalsById).map(([id, totals]) => [id, unscored(totals)]));
  const counted = {
    ...stats,
    course: unscored(stats.course),
    modules: allUnscored(stats.modules),
    chapters: allUnscored(stats.chapters),
  };
  for (const { type, data } of actions) {
    if (type !== "EXERCISE_COMPLETE" || typeof data?.score !== "number") continue;
    addToTotals(counted, data.exercise?.hierarchy, data.score, 1);
  }
  return counted;
}
