import type { ModuleRecord } from "@/data/records/course";
import type { ProgressStats } from "@/data/records/progress";

function badgeFor(module: ModuleRecord, currentScore: number): string {
  return module.custom?.badgeRule?.find(({ score }) => currentScore >= score)?.badge ?? "Bronze";
}

/** A badge for each of these modules whose every exercise has been answered in a test. */
export function earnedBadges(modules: ModuleRecord[], testStats: ProgressStats | undefined) {
  return modules.flatMap((module) => {
    const totals = testStats?.modules[module.id];
    if (!totals?.totalExercises || totals.exercisesCompleted < totals.totalExercises) return [];
    return { module, badge: badgeFor(module, totals.currentScore) };
  });
}
