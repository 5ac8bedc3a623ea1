import { useFormContext } from "react-hook-form";
import { useNavigate } from "react-router";
import { validateExerciseItems } from "@/authoring/exercises/checks/validateExerciseItems";
import { focusChapterField } from "@/authoring/forms/fieldFocus";
import { useSaving } from "@/authoring/forms/useSaving";
import { COURSE_MANAGEMENT_PATH, courseOverviewPath } from "@/authoring/paths";
import { countOf } from "@/authoring/plural";
import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { useWizardAddress } from "@/authoring/wizard/useWizardAddress";
import { messageOf } from "@/data/errors/errorMessages";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { hasQuestionText } from "@/exercise/editor/editorItem";
import { announce } from "@/frame/announcer/announce";
import type { AttachmentUploads } from "./attachmentUploads";
import type { ChapterMode } from "./chapterMode";
import { saveChapters } from "./saveChapters";
import type { ChapterList } from "./useChapterList";
import { validateChapters } from "./validateChapters";

function describeFailure(error: unknown) {
  console.error("Failed to save chapters:", error);
  return `Failed to save chapters: ${messageOf(error, "Unknown error")}`;
}

export function useChaptersSave(mode: ChapterMode, list: ChapterList, uploads: AttachmentUploads) {
  const form = useFormContext<ChaptersForm>();
  const { courseId, modules, isEditMode, courseData, bumpCourseDataVersion } = useCourseCreator();
  const { state } = useWizardAddress();
  const navigate = useNavigate();
  const saving = useSaving();

  const leave = () =>
    navigate(
      isEditMode && courseId
        ? (state.returnTo ?? courseOverviewPath(courseId))
        : COURSE_MANAGEMENT_PATH,
    );

  /** The questions editor can be left without its check, and a blank step stalls a learner. */
  function checkSteps(): boolean {
    for (const [index, { exercises }] of form.getValues("chapters").entries()) {
      const questions = exercises.items.filter(hasQuestionText);
      for (const { exerciseIndex, stepIndex, message } of validateExerciseItems(index, questions)) {
        if (stepIndex === undefined) continue;
        list.cards[index]?.showTab("exercises");
        saving.fail(
          `Chapter ${index + 1}, question ${exerciseIndex + 1}, step ${stepIndex + 1}: ${message}`,
        );
        return false;
      }
    }
    return true;
  }

  /** Whether every required field is filled; otherwise leads the creator to the first empty one. */
  function check(): boolean {
    form.clearErrors("chapters");
    const issues = validateChapters(form.getValues("chapters"), mode === "singleChapter");
    const [first] = issues;
    if (!first) return checkSteps();
    for (const { path, message } of issues) form.setError(path, { type: "required", message });
    list.cards[first.chapterIndex]?.showTab(first.tab);
    announce(`Please fix ${countOf(issues.length, "required field")}. ${first.message}`);
    focusChapterField(first.path, first.chapterIndex);
    return false;
  }

  function save() {
    if (!courseId) return saving.report("error", "Please complete Step 1 first");
    if (modules.length === 0) return saving.report("error", "Please complete Step 2 first");
    saving.run(async () => {
      announce(`Saving ${countOf(list.cards.length, "chapter")}...`);
      await uploads.finished();
      // The form stays open to changes while the uploads are awaited.
      if (!check()) return;
      const existing = isEditMode ? courseData : null;
      await saveChapters(form.getValues("chapters"), { courseId, modules, existing });
      saving.report("success", `Course ${isEditMode ? "updated" : "created"} successfully!`);
      if (isEditMode) bumpCourseDataVersion();
      await leave();
    }, describeFailure);
  }

  return { ...saving, check, save, leave };
}
