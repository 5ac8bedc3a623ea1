import {
  type ComponentType,
  createContext,
  Fragment,
  type ReactNode,
  Suspense,
  useContext,
} from "react";
import { useLocation } from "react-router";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { isLearnerCoursePath } from "@/frame/routing/paths";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isTemplateCourse } from "@/state/course/templateCourse";

/** The provider that the screens of a template course need around them. It may load on demand. */
export const TemplateCourseWorkflowContext =
  createContext<ComponentType<{ children: ReactNode }>>(Fragment);

export function TemplateCourseScope({ children }: { children: ReactNode }) {
  const Workflow = useContext(TemplateCourseWorkflowContext);
  const { currentCourse } = useCourseState().courseState.context;
  const { pathname } = useLocation();
  if (!isTemplateCourse(currentCourse) || !isLearnerCoursePath(pathname)) return children;
  return (
    <Suspense fallback={<LoadingIndicator />}>
      <Workflow>{children}</Workflow>
    </Suspense>
  );
}
