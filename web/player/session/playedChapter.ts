import { useMemo } from "react";
import type { ExerciseRecord } from "@/data/records/exercise";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isExercise } from "@/state/course/courseContext";

/** The chapter whose exercises are being worked, and the question on screen. */
export interface PlayedChapter {
  courseId: string;
  chapterId: string;
  /** In chapter order, each with its `hierarchy`. */
  allExercises: ExerciseRecord[];
  exercise: ExerciseRecord;
  currentIndex: number;
}

/** Nothing unless the course stands on an exercise of a chapter that has some. */
export function usePlayedChapter(): PlayedChapter | undefined {
  const { context } = useCourseState().courseState;
  const { currentChildren, parentModules, currentExercise: exercise } = context;
  const courseId = String(context.currentCourse?.id ?? "");
  const chapterId = context.currentChapter?.id ?? "";

  const allExercises = useMemo(() => {
    const hierarchy = { courseId, chapterId, moduleIds: parentModules.map(({ id }) => id) };
    return currentChildren
      .filter(isExercise)
      .filter(({ data }) => data?.template)
      .map((one) => ({ ...one, hierarchy: one.hierarchy ?? hierarchy }));
  }, [courseId, chapterId, currentChildren, parentModules]);

  if (!exercise || allExercises.length === 0) return undefined;
  const currentIndex = context.currentExerciseIndex;
  return { courseId, chapterId, allExercises, exercise, currentIndex };
}
