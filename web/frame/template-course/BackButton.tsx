import { ArrowLeft } from "lucide-react";
import type { Ref } from "react";
import { Button } from "@/frame/controls/Button";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useOptionalCourseNavigation } from "@/state/template-course/CourseNavigationProvider";
import { logCourseNav } from "@/state/template-course/courseNavLog";

/** One step back through a template course, unless the screen has taken that action over. */
export function BackButton({ ref }: { ref?: Ref<HTMLButtonElement> }) {
  const { context: course, courseState } = useCourseState();
  const navigation = useOptionalCourseNavigation();
  const defaultCanGoBack = !courseState.matches("idle");
  const canGoBack = navigation?.resolveCanGoBack(defaultCanGoBack) ?? defaultCanGoBack;
  if (!canGoBack) return null;

  function defaultBack() {
    logCourseNav("BackButton", "defaultBack: sending PREV");
    course.send({ type: "PREV" });
  }

  function goBack() {
    const hasCourseNavigation = navigation !== null;
    logCourseNav("BackButton", "click", { hasCourseNavigation, canGoBack, defaultCanGoBack });
    if (navigation) navigation.tryBack(defaultBack);
    else defaultBack();
  }

  return (
    <Button ref={ref} variant="secondary" icon={<ArrowLeft aria-hidden />} onClick={goBack}>
      Back
    </Button>
  );
}
