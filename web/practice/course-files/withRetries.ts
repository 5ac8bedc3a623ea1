interface RetryPlan {
  tries: number;
  /** The wait in milliseconds after a failed try, which counts from 1. */
  delayAfter(failedTry: number): number;
  onRetry?(failedTry: number, error: unknown): void;
}

/** Runs a job until it succeeds; when the tries are used up, the last error stands. */
export async function withRetries<Result>(job: () => Promise<Result>, plan: RetryPlan) {
  for (let attempt = 1; ; attempt += 1) {
    try {
      return await job();
    } catch (error) {
      if (attempt >= plan.tries) throw error;
      plan.onRetry?.(attempt, error);
      await new Promise((resolve) => setTimeout(resolve, plan.delayAfter(attempt)));
    }
  }
}
