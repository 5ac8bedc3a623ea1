import { useMemo } from "react";
import {
  learnCompletedChapterIds,
  learnStartedChapterIds,
  testCompletedChapterIds,
} from "@/data/progress/progressByMode";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { toStructureNodes } from "@/state/course/structure/structureNodes";
import { useUser } from "@/state/user/UserProvider";

export interface ChapterProgress {
  /** Only a finished test completes a chapter. */
  completed: ReadonlySet<string>;
  /** Started, or finished in learn mode. */
  begun: ReadonlySet<string>;
}

/** The current course's modules and how far the learner has come with its chapters. */
export function useCourseStructure() {
  const { currentCourse, courseFullHierarchy } = useCourseState().courseState.context;
  const actions = useUser().userState.context.progress?.actions;
  const courseId = currentCourse?.id;

  const modules = useMemo(() => toStructureNodes(courseFullHierarchy), [courseFullHierarchy]);
  const progress = useMemo(
    (): ChapterProgress => ({
      completed: testCompletedChapterIds(actions, courseId),
      begun: new Set([
        ...learnStartedChapterIds(actions, courseId),
        ...learnCompletedChapterIds(actions, courseId),
      ]),
    }),
    [actions, courseId],
  );
  return { modules, progress };
}
