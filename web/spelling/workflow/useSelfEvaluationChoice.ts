import { useEffect, useMemo, useState } from "react";
import { sessionStore } from "@/data/browser/browserStorage";
import { focusContentRegion } from "@/spelling/controls/arrivalFocus";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isAtCourseRoot, returnToCourseLevel } from "@/state/course/coursePosition";
import { selfEvaluationStatusOf, shouldShowSelfEvaluationWelcome } from "./selfEvaluationRules";
import { logWorkflow } from "./workflowContext";

/** Carries a request to return from a module's page to the course's, and across a reload. */
const RETURN_KEY = "st.workflow.returnToSelfEvaluationCourseId";

/** Where the learner stands with the self-evaluation, ahead of what has been stored. */
export function useSelfEvaluationChoice() {
  const { context: course, courseState } = useCourseState();
  const { user, progress, store } = useSpellingLearner();
  const courseId = courseState.context.currentCourse?.id;
  const [sessionSkipped, setSessionSkipped] = useState(false);
  const [returningToSelfEvaluation, setReturning] = useState(
    () => sessionStore.read(RETURN_KEY) === courseId,
  );
  const status = useMemo(() => selfEvaluationStatusOf(user, progress?.actions), [user, progress]);

  useEffect(() => {
    if (status !== "pending" || !returningToSelfEvaluation) return;
    sessionStore.remove(RETURN_KEY);
    setReturning(false);
  }, [status, returningToSelfEvaluation]);

  function markSessionSkipped() {
    logWorkflow("markSessionSkipped");
    sessionStore.remove(RETURN_KEY);
    setSessionSkipped(true);
    setReturning(false);
  }

  function returnToSelfEvaluation() {
    logWorkflow("returnToSelfEvaluation invoked");
    if (!courseId) return logWorkflow("returnToSelfEvaluation aborted: missing courseId");
    if (!isAtCourseRoot(course.getSnapshot())) {
      logWorkflow("returnToSelfEvaluation: PREV to ST course root");
      if (!returnToCourseLevel(course)) {
        return logWorkflow("returnToSelfEvaluation aborted: could not reach ST course root");
      }
    }
    sessionStore.write(RETURN_KEY, courseId);
    setReturning(true);
    setSessionSkipped(false);
    void store({ selfEvaluationStatus: "pending" });
    focusContentRegion();
  }

  const atRoot = isAtCourseRoot(courseState);
  return {
    status,
    showsWelcome: shouldShowSelfEvaluationWelcome(
      status,
      atRoot,
      sessionSkipped,
      returningToSelfEvaluation,
    ),
    wasSkipped: status === "skipped" || (status === "pending" && sessionSkipped),
    markSessionSkipped,
    returnToSelfEvaluation,
  };
}
