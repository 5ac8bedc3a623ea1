import type { ModuleRecord } from "@/data/records/course";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { requestFirstCardFocus } from "./firstCardFocus";

/** Goes down into a module that has sub-modules. */
export function useOpenTopic(): (topic: ModuleRecord) => void {
  const { context: course } = useCourseState();
  const { record } = useSpellingLearner();
  return ({ id }) => {
    record({ type: "MODULE_START", id });
    requestFirstCardFocus();
    course.send({ type: "SELECT_MODULE", id });
  };
}
