import { useEffect, useEffectEvent, useState } from "react";
import { messageOf } from "@/data/errors/errorMessages";
import type { CoursePayload } from "@/data/records/coursePayload";
import { fetchCourse } from "@/data/server/apiService";

interface LoadOptions {
  /** Shown for a failure that has no message of its own. */
  failureText: string;
  onLoaded?: (payload: CoursePayload) => void;
  onFailed: (error: unknown, message: string) => void;
}

interface Outcome {
  courseId: string;
  payload?: CoursePayload;
  error?: string;
}

/** Reads a course from the server; without an id it reads nothing. */
export function useLoadedCourse(courseId: string | undefined, options: LoadOptions) {
  const [latest, setLatest] = useState<Outcome>();

  const succeed = useEffectEvent((courseId: string, payload: CoursePayload) => {
    setLatest({ courseId, payload });
    options.onLoaded?.(payload);
  });
  const fail = useEffectEvent((courseId: string, error: unknown) => {
    const message = messageOf(error, options.failureText);
    setLatest({ courseId, error: message });
    options.onFailed(error, message);
  });

  useEffect(() => {
    if (!courseId) return;
    let isWanted = true;
    fetchCourse(courseId).then(
      (payload) => isWanted && succeed(courseId, payload),
      (error) => isWanted && fail(courseId, error),
    );
    return () => {
      isWanted = false;
    };
  }, [courseId]);

  /** Reads the course again in silence. When that fails, what is on screen stays. */
  async function refresh() {
    const payload = courseId && (await fetchCourse(courseId).catch(() => undefined));
    if (payload)
      setLatest((shown) => (shown?.courseId === courseId ? { courseId, payload } : shown));
  }

  const outcome = latest?.courseId === courseId ? latest : undefined;
  const isLoading = Boolean(courseId) && !outcome;
  return { isLoading, payload: outcome?.payload, error: outcome?.error, refresh };
}
