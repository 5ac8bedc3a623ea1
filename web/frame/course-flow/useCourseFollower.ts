import { useContext, useEffect, useEffectEvent, useLayoutEffect } from "react";
import { useLocation, useNavigate } from "react-router";
import { isLearnerCoursePath } from "@/frame/routing/paths";
import { useCourseState } from "@/state/course/CourseStateProvider";
import type { CourseSnapshot } from "@/state/course/courseMachine";
import { isCourseRedirectSuppressed } from "@/state/course/navigation/redirectSuppression";
import { isTemplateCourse } from "@/state/course/templateCourse";
import { CourseOpenerContext } from "./courseOpener";

const PATH_OF_STATE: Partial<Record<CourseSnapshot["value"], string>> = {
  moduleSelected: "/module",
  chapterSelected: "/chapter",
  exerciseSelected: "/exercise",
  mixedExerciseSelected: "/exercise",
  scoreShown: "/score",
};

/**
 * Shows the screen of each new state of the course machine. The state that it is already in is not
 * replayed: that would pull the learner back from the profile or the help pages.
 */
export function useCourseFollower(enabled: boolean): void {
  const { context: course, courseState } = useCourseState();
  const openCourse = useContext(CourseOpenerContext);
  const { pathname } = useLocation();
  const navigate = useNavigate();

  const follow = useEffectEvent(({ value, context: { currentCourse } }: CourseSnapshot) => {
    const path = PATH_OF_STATE[value];
    if (path) {
      void navigate(path, { replace: path === pathname });
    } else if (value === "courseSelected" && currentCourse) {
      openCourse?.({
        courseId: String(currentCourse.id),
        isSpellingTool: isTemplateCourse(currentCourse),
      });
    }
  });

  // A layout effect, so that it is listening before the effects of the screen inside can send.
  useLayoutEffect(() => {
    if (enabled) return course.subscribe((snapshot) => follow(snapshot)).unsubscribe;
  }, [enabled, course]);

  const lacksCourse = enabled && courseState.matches("idle") && isLearnerCoursePath(pathname);
  useEffect(() => {
    if (lacksCourse && !isCourseRedirectSuppressed()) void navigate("/", { replace: true });
  }, [lacksCourse, navigate]);
}
