import { type ReactNode, useState } from "react";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useSelfEvaluationChoice } from "./useSelfEvaluationChoice";
import { useSpellingBack } from "./useSpellingBack";
import { type SpellingScreen, SpellingWorkflowContext } from "./workflowContext";
import "./courseStyling.css";

/** Stands around every screen of the spelling course. */
export function SpellingToolCourseWorkflowProvider({ children }: { children: ReactNode }) {
  const { currentCourse } = useCourseState().courseState.context;
  const [screen, registerActiveScreen] = useState<SpellingScreen | null>(null);
  const choice = useSelfEvaluationChoice();
  useSpellingBack(screen, choice);

  return (
    <SpellingWorkflowContext value={{ ...choice, registerActiveScreen }}>
      <div className={currentCourse?.custom?.spellingTool?.class}>{children}</div>
    </SpellingWorkflowContext>
  );
}
