import { useEffect } from "react";
import { usePreviewCourseId } from "@/data/preview/usePreviewCourseId";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useUser } from "@/state/user/UserProvider";
import { endCoursePreviewQuietly } from "./coursePreview";

/** A preview that outlived its creator's session would swallow the next learner's progress. */
export function useEndPreviewOnSignOut(): void {
  const courseId = usePreviewCourseId();
  const isSignedOut = useUser().userState.context.user === null;
  const { context: course } = useCourseState();

  useEffect(() => {
    if (!isSignedOut || courseId === null) return;
    void endCoursePreviewQuietly(courseId).then(() => course.send({ type: "RELOAD_COURSES" }));
  }, [isSignedOut, courseId, course]);
}
