import { sessionStore } from "@/data/browser/browserStorage";
import type { LearningMode } from "@/data/records/learningMode";
import type { UserId } from "@/data/records/user";

export interface SpellingAttempt {
  userId: UserId;
  courseId: string;
  chapterId: string;
  mode: LearningMode;
}

/** Where the result screen keeps the moment that tells one spelling attempt from the next. */
function completionTimeKey({ userId, courseId, chapterId, mode }: SpellingAttempt): string {
  return `tovali.stAttempt.completedAt:${userId}:${courseId}:${chapterId}:${mode}`;
}

/** The same moment for as long as one attempt's result is looked at. */
export function spellingCompletionTime(attempt: SpellingAttempt): string {
  const time = sessionStore.read(completionTimeKey(attempt)) ?? new Date().toISOString();
  sessionStore.write(completionTimeKey(attempt), time);
  return time;
}

export function clearSpellingCompletionTime(attempt: SpellingAttempt): void {
  sessionStore.remove(completionTimeKey(attempt));
}
