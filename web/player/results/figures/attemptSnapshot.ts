import type { AttemptSnapshot } from "@/data/records/attempt";

type AttemptPlace = Pick<AttemptSnapshot, "userId" | "courseId" | "chapterId" | "mode">;

/** `time`, in milliseconds, tells one attempt at a chapter from the next. */
export function attemptIdOf({ userId, courseId, chapterId, mode }: AttemptPlace, time: number) {
  return `attempt-${userId}-${courseId}-${chapterId}-${mode}-${time}`;
}

export function isSpellingCourseAttempt(snapshot: AttemptSnapshot): boolean {
  return snapshot.kind === "spelling-tool" || snapshot.spellingTool !== undefined;
}

export function completionTimeText({ completedAt }: Pick<AttemptSnapshot, "completedAt">): string {
  return new Date(completedAt).toLocaleString();
}
