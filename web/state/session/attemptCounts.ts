import type { LearningMode } from "@/data/records/learningMode";

/** The finished attempts of each chapter, kept in the learner's custom data of the course. */
export type ChapterAttemptCounts = Record<string, Record<LearningMode, number>>;

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

function normaliseCount(count: unknown): number {
  return typeof count === "number" && Number.isFinite(count) && count > 0 ? Math.floor(count) : 0;
}

export function readChapterAttemptCounts(courseData: unknown): ChapterAttemptCounts {
  const stored = isObject(courseData) ? courseData.chapterExerciseAttemptCounts : undefined;
  const counts: ChapterAttemptCounts = {};
  for (const [chapterId, entry] of Object.entries(isObject(stored) ? stored : {})) {
    if (!isObject(entry)) continue;
    counts[chapterId] = { learn: normaliseCount(entry.learn), test: normaliseCount(entry.test) };
  }
  return counts;
}

export function getChapterAttemptCount(
  counts: ChapterAttemptCounts,
  chapterId: string,
  mode: LearningMode,
): number {
  return chapterId ? normaliseCount(counts[chapterId]?.[mode]) : 0;
}

export function incrementChapterAttemptCount(
  counts: ChapterAttemptCounts,
  chapterId: string,
  mode: LearningMode,
): ChapterAttemptCounts {
  const count = getChapterAttemptCount(counts, chapterId, mode) + 1;
  return { ...counts, [chapterId]: { learn: 0, test: 0, ...counts[chapterId], [mode]: count } };
}
