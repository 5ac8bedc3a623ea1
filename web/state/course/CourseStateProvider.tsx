import { useEffect } from "react";
import { ErrorMessages } from "@/data/errors/errorMessages";
import { createMachineProvider } from "@/state/machine-provider/createMachineProvider";
import { type CourseActor, CourseStateMachine } from "./courseMachine";
import { reloadAfterSync } from "./reloadAfterSync";

function useReloadAfterSync(course: CourseActor) {
  useEffect(() => reloadAfterSync(course), [course]);
}

const { Provider, useMachine } = createMachineProvider({
  machine: CourseStateMachine,
  name: "CourseStateProvider",
  missingMessage: ErrorMessages.USE_COURSE_STATE_WITHOUT_PROVIDER,
  useAdditions: useReloadAfterSync,
});

export const CourseStateProvider = Provider;

/** The running course machine (`context`) and its snapshot; the caller redraws on every change. */
export function useCourseState() {
  const [courseState, context] = useMachine();
  return { context, courseState };
}
