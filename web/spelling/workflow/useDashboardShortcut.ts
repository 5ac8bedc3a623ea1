import { useSpellingKeys } from "@/spelling/controls/useSpellingKeys";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isInSelfEvaluationFlow } from "@/state/course/templateCourse";

/**
 * Alt+H on exercises and results, and the action itself for a button. A screen that must ask
 * before it is left passes `confirmBeforeLeave`.
 */
export function useDashboardShortcut(confirmBeforeLeave = (leave: () => void) => leave()) {
  const { context: course } = useCourseState();

  function leave() {
    const { currentCourse } = course.getSnapshot().context;
    if (!currentCourse) return;
    // Stepping off a result is what reports its chapter as completed.
    if (course.getSnapshot().matches("scoreShown")) course.send({ type: "PREV" });
    course.send({ type: "SEND_TO_DASHBOARD", id: currentCourse.id });
  }

  function goToDashboard() {
    if (!isInSelfEvaluationFlow(course.getSnapshot().context)) confirmBeforeLeave(leave);
  }

  // A test's answer is recorded only as its feedback is closed.
  useSpellingKeys([{ key: "h", pausedByDialog: true, handler: goToDashboard }]);
  return goToDashboard;
}
