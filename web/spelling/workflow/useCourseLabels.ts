import { useCourseState } from "@/state/course/CourseStateProvider";

export function useCourseLabels() {
  const { currentCourse } = useCourseState().courseState.context;
  const title = currentCourse?.title.trim() || "Learn Spellings";
  return {
    dashboard: `${title} Dashboard`,
    goToDashboard: `Go to ${title} Dashboard`,
    settings: `${title} settings, press Alt+G`,
  };
}
