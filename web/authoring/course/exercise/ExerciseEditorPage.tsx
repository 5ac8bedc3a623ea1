import { useNavigate } from "react-router";
import { CoursePageLayout } from "@/authoring/course/CoursePageLayout";
import { MODULE_NOT_FOUND } from "@/authoring/course/chapterFacts";
import type { ChapterPageState } from "@/authoring/course/navigationState";
import { chapterCrumb, courseCrumb, managementCrumb } from "@/authoring/course/trails";
import { UnavailableView } from "@/authoring/course/UnavailableView";
import { neighbourId } from "@/authoring/forms/removalFocus";
import { chapterEditorPath } from "@/authoring/paths";
import { ExerciseEditorForm } from "./ExerciseEditorForm";
import { useEditedExercise } from "./useEditedExercise";

/** One exercise of an existing chapter: to create it, or to edit, retype or delete it. */
export function ExerciseEditorPage() {
  const { isLoading, error, isNew, record, address, chapter, ...context } = useEditedExercise();
  const { courseId, chapterId, moduleId } = address;
  const navigate = useNavigate();
  const toChapter = (state?: ChapterPageState) =>
    navigate(chapterEditorPath(courseId, chapterId), { state });

  const title = isNew ? "Create Exercise" : "Edit Exercise";
  const page = {
    title,
    screenReaderPrefix: isNew ? "Create exercise" : "Edit exercise",
    back: { label: "Back to chapter", onClick: () => toChapter() },
    trail: [
      managementCrumb,
      courseCrumb(courseId, context.courseTitle),
      chapterCrumb(courseId, chapterId, chapter?.title),
      { label: title },
    ],
  };

  if (!record || !moduleId) {
    return (
      <CoursePageLayout {...page}>
        <UnavailableView
          isLoading={isLoading}
          error={error ?? (record && !isLoading ? MODULE_NOT_FOUND : undefined)}
          message={isLoading ? "Loading exercise..." : "Exercise not found for this chapter."}
        />
      </CoursePageLayout>
    );
  }

  const exerciseId = neighbourId(chapter?.exerciseIds ?? [], record.id) ?? null;
  return (
    // The form starts afresh for another exercise only: a new copy of this one must not wipe it.
    <ExerciseEditorForm
      key={record.id}
      {...{ page, record, address }}
      newOrderIndex={isNew ? context.nextOrderIndex : undefined}
      onDeleted={() => toChapter({ exerciseDeleteFocus: { exerciseId } })}
    />
  );
}
