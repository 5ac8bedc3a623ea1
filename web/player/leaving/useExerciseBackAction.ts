import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useGoToDashboard } from "@/state/course/navigation/useGoToDashboard";
import { isInSelfEvaluationFlow, isTemplateCourse } from "@/state/course/templateCourse";
import { goToChapterDetails, goUpOneLevel } from "./courseExits";
import { useExerciseNavigationGuard } from "./ExerciseNavigationGuardProvider";

/** Back ends a skipped review; outside one it leaves the exercises, after asking. */
export function useExerciseBackAction(): () => void {
  const { context: course, courseState } = useCourseState();
  const { reviewActive, exitSkippedReview } = useSkippedQuestionsReview();
  const { confirmBeforeLeave } = useExerciseNavigationGuard();
  const goToDashboard = useGoToDashboard();

  function leave() {
    if (isInSelfEvaluationFlow(courseState.context)) goToDashboard();
    else if (isTemplateCourse(courseState.context.currentCourse)) goUpOneLevel(course);
    else goToChapterDetails(course);
  }

  return reviewActive ? exitSkippedReview : () => confirmBeforeLeave(leave);
}
