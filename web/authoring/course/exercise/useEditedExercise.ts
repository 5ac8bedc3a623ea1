import { useLocation, useParams, useSearchParams } from "react-router";
import { moduleIdOfChapter } from "@/authoring/course/chapterFacts";
import type { ExercisePageState } from "@/authoring/course/navigationState";
import { useLoadedCourse } from "@/authoring/course/useLoadedCourse";
import { isOn } from "@/authoring/wizard/wizardView";
import { blankExerciseRecord } from "@/exercise/editor/blankItems";

/** The exercise that the address names: as it was handed over, or else from the server. */
export function useEditedExercise() {
  const { courseId = "", chapterId = "", exerciseId = "" } = useParams();
  const isNew = isOn(useSearchParams()[0], "create");
  const handed: ExercisePageState = useLocation().state ?? {};
  const handedModuleId = moduleIdOfChapter(handed.chapter);
  const isHandedOver = handedModuleId && (isNew || handed.exercise);

  const { isLoading, payload, error } = useLoadedCourse(isHandedOver ? undefined : courseId, {
    failureText: "Failed to load exercise. Please try again.",
    onFailed: (failure) => console.error("Failed to load exercise for editing:", failure),
  });
  const loadedChapter = payload?.chapters.find(({ id }) => id === chapterId);
  const stored = handed.exercise ?? payload?.exercises.find(({ id }) => id === exerciseId);

  return {
    isLoading,
    error,
    isNew,
    record: isNew ? blankExerciseRecord(exerciseId) : stored,
    address: { courseId, chapterId, moduleId: handedModuleId || moduleIdOfChapter(loadedChapter) },
    chapter: handed.chapter ?? loadedChapter,
    courseTitle: payload?.course.title,
    nextOrderIndex: handed.nextOrderIndex ?? 0,
  };
}
