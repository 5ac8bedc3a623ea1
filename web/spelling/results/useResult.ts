import { useCallback } from "react";
import { useLocalQuery } from "@/spelling/learner/useLocalQuery";
import { useCourseState } from "@/state/course/CourseStateProvider";
import type { CourseContext } from "@/state/course/courseContext";
import { useUser } from "@/state/user/UserProvider";
import type { UserActor } from "@/state/user/userMachine";

/** Works out the result of the chapter that has just ended, once for the screen. */
export function useResult<Result>(
  workOut: (userActor: UserActor, place: CourseContext) => Promise<Result | null>,
) {
  const { context: course } = useCourseState();
  const { context: userActor } = useUser();
  const query = useCallback(
    () => workOut(userActor, course.getSnapshot().context),
    [workOut, userActor, course],
  );
  return useLocalQuery(query, null);
}
