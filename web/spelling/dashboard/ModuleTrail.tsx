import { Trail } from "@/spelling/controls/Trail";
import { useCourseLabels } from "@/spelling/workflow/useCourseLabels";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { withoutSelfEvaluation } from "@/state/course/templateCourse";
import { focusFirstCard, requestFirstCardFocus } from "./firstCardFocus";

/** The way from the dashboard down to the current module. */
export function ModuleTrail() {
  const { context: course, courseState } = useCourseState();
  const modules = withoutSelfEvaluation(courseState.context.parentModules);
  const labels = useCourseLabels();

  const goUpTo = (depth: number) => () => {
    if (depth === modules.length) return focusFirstCard();
    requestFirstCardFocus();
    for (let level = modules.length; level > depth; level--) course.send({ type: "PREV" });
  };

  const below = modules.map(({ title }, index) =>
    index === modules.length - 1
      ? { title }
      : { title, spoken: `Go to ${title}`, go: goUpTo(index + 1) },
  );
  return <Trail steps={[{ title: labels.dashboard, go: goUpTo(0) }, ...below]} />;
}
