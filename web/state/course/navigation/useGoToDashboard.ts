import { useCallback } from "react";
import { useNavigate } from "react-router";
import { clearAutoStartLearnChapter } from "@/data/drafts/autoStartChapter";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { clearCourseRedirectSuppression, suppressCourseRedirect } from "./redirectSuppression";

/** Leaves the course, whatever is open in it, and shows the dashboard. */
export function useGoToDashboard(): () => void {
  const { context: course } = useCourseState();
  const navigate = useNavigate();

  return useCallback(() => {
    clearAutoStartLearnChapter();
    suppressCourseRedirect();
    if (!course.getSnapshot().matches("load_courses")) course.send({ type: "RESET_ALL" });
    // A pass left over after the landing would let the next test be left without a confirmation.
    void Promise.resolve(navigate("/")).finally(clearCourseRedirectSuppression);
  }, [course, navigate]);
}
