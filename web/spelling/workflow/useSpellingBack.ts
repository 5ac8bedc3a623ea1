import { useEffect, useEffectEvent } from "react";
import { useLocation } from "react-router";
import { useBackShortcut } from "@/frame/shortcuts/backShortcut";
import { requestFirstCardFocus } from "@/spelling/dashboard/firstCardFocus";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isAtCourseRoot } from "@/state/course/coursePosition";
import { useGoToDashboard } from "@/state/course/navigation/useGoToDashboard";
import { isInSelfEvaluationFlow } from "@/state/course/templateCourse";
import { useCourseNavigation } from "@/state/template-course/CourseNavigationProvider";
import type { useSelfEvaluationChoice } from "./useSelfEvaluationChoice";
import { logWorkflow, type SpellingScreen } from "./workflowContext";

/** Gives Alt+B and the Back button one meaning on the spelling screens. */
export function useSpellingBack(
  screen: SpellingScreen | null,
  choice: ReturnType<typeof useSelfEvaluationChoice>,
): void {
  const { context: course, courseState } = useCourseState();
  const { registerNavigationOverride } = useCourseNavigation();
  const leaveCourse = useGoToDashboard();
  const { pathname } = useLocation();

  const isInFlow = choice.showsWelcome || isInSelfEvaluationFlow(courseState.context);
  const rootScreen = isAtCourseRoot(courseState) ? screen : null;
  const leadsToSelfEvaluation = rootScreen === "dashboard" && choice.wasSkipped;

  function goBack() {
    logWorkflow("Alt+B back shortcut");
    if (isInFlow) {
      logWorkflow("shortcut branch: exitSelfEvaluationToCourseListing");
      leaveCourse();
    } else if (leadsToSelfEvaluation) {
      logWorkflow("shortcut branch: returnToSelfEvaluation");
      choice.returnToSelfEvaluation();
    } else {
      logWorkflow("shortcut branch: defaultCourseBack");
      logWorkflow("defaultCourseBack (PREV)");
      if (courseState.matches("moduleSelected")) requestFirstCardFocus();
      course.send({ type: "PREV" });
    }
  }
  useBackShortcut(goBack, { enabled: pathname !== "/exercise" });

  const returnToSelfEvaluation = useEffectEvent(choice.returnToSelfEvaluation);
  useEffect(() => {
    const canGoBack = () => true;
    if (isInFlow) {
      logWorkflow("register override: self-evaluation flow → course listing");
      registerNavigationOverride({ canGoBack, onBack: leaveCourse });
    } else if (rootScreen === "dashboard") {
      logWorkflow("register override: dashboard");
      const onBack = leadsToSelfEvaluation ? () => returnToSelfEvaluation() : undefined;
      registerNavigationOverride({ canGoBack, onBack });
    } else {
      logWorkflow(`unregister navigation override${rootScreen ? " (sub-view)" : ""}`);
    }
    return () => registerNavigationOverride(null);
  }, [isInFlow, rootScreen, leadsToSelfEvaluation, leaveCourse, registerNavigationOverride]);
}
