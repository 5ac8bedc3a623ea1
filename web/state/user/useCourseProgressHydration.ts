import { useEffect, useRef } from "react";
import { buildCourseProgress } from "@/data/progress/userProgress";
import type { UserProgress } from "@/data/records/progress";
import { useUser } from "./UserProvider";

/** Loads the current course's progress into the user state when that does not hold it yet. */
export function useCourseProgressHydration(courseId: string | undefined): void {
  const { context: actor, userState } = useUser();
  const { user, progress } = userState.context;
  const userId = user?.id;
  // A course without any action never looks loaded, so the hook must recognise its own result.
  const lastSent = useRef<UserProgress>(undefined);

  useEffect(() => {
    if (!courseId || userId === undefined) return;
    const hasActions = progress?.actions.some((action) => action.courseId === courseId);
    if (progress?.stats?.courseId === courseId && (hasActions || progress === lastSent.current))
      return;

    let wanted = true;
    buildCourseProgress(userId, courseId, progress).then(
      (built) => {
        if (!wanted || actor.getSnapshot().context.progress !== progress) return;
        lastSent.current = built;
        actor.send({ type: "SET_PROGRESS", progress: built });
      },
      (error: unknown) =>
        console.warn("[progressSync] Could not load the course's progress:", error),
    );
    return () => {
      wanted = false;
    };
  }, [actor, courseId, userId, progress]);
}
