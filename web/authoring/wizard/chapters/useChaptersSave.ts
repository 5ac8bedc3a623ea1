import { useFormContext } from "react-hook-form";
import { useNavigate } from "react-router";
import { focusChapterField } from "@/authoring/forms/fieldFocus";
import { useSaving } from "@/authoring/forms/useSaving";
import { COURSE_MANAGEMENT_PATH, courseOverviewPath } from "@/authoring/paths";
import { countOf } from "@/authoring/plural";
import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { useWizardAddress } from "@/authoring/wizard/useWizardAddress";
import { messageOf } from "@/data/errors/errorMessages";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { announce } from "@/frame/announcer/announce";
import type { ChapterMode } from "./chapterMode";
import type { ChaptersDraft } from "./chaptersDraft";
import { saveChapters } from "./saveChapters";
import type { ChapterList } from "./useChapterList";
import { blockingQuestionProblem, validateChapters } from "./validateChapters";

function describeFailure(error: unknown) {
  console.error("Failed to save chapters:", error);
  return `Failed to save chapters: ${messageOf(error, "Unknown error")}`;
}

export function useChaptersSave(
  mode: ChapterMode,
  list: ChapterList,
  { uploads, sent }: ChaptersDraft,
) {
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

  function checkQuestions(): boolean {
    const problem = blockingQuestionProblem(form.getValues("chapters"));
    if (!problem) return true;
    list.cards[problem.chapterIndex]?.showTab("exercises");
    saving.fail(problem.message);
    return false;
  }

  /** Whether every required field is filled; otherwise leads the creator to the first empty one. */
  function check(): boolean {
    form.clearErrors("chapters");
    const issues = validateChapters(form.getValues("chapters"), mode === "singleChapter");
    const [first] = issues;
    if (!first) return checkQuestions();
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
      await saveChapters(form.getValues("chapters"), { courseId, modules, existing, sent });
      saving.report("success", `Course ${isEditMode ? "updated" : "created"} successfully!`);
      if (isEditMode) bumpCourseDataVersion();
      await leave();
    }, describeFailure);
  }

  return { ...saving, check, save, leave };
}
