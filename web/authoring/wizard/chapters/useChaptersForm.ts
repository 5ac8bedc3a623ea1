import { useEffect, useEffectEvent, useState } from "react";
import { type UseFormReturn, useForm } from "react-hook-form";
import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { useWizardAddress } from "@/authoring/wizard/useWizardAddress";
import { toWizardChapter } from "@/authoring/wizard/wizardCourseData";
import { idIn } from "@/authoring/wizard/wizardView";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { announce } from "@/frame/announcer/announce";
import type { ChapterMode } from "./chapterMode";
import { newChaptersDraft } from "./chaptersDraft";
import { blankChapter, toChapterFormValue } from "./chapterValues";

/** Fills the form with the chapter that the address names, once the course has loaded. */
function useStoredChapter({ reset }: UseFormReturn<ChaptersForm>, mode: ChapterMode) {
  const { courseData, modules, isLoadingCourse } = useCourseCreator();
  const { query, state } = useWizardAddress();
  const chapterId = mode === "singleChapter" && !isLoadingCourse && query.get("chapterId");

  const load = useEffectEvent((id: string) => {
    const chapter = state.chapter
      ? toWizardChapter(state.chapter)
      : courseData?.chapters.find((candidate) => candidate.id === id);
    if (!chapter) return;
    reset({ chapters: [toChapterFormValue(chapter, modules, courseData?.modules ?? [])] });
    announce("1 chapter loaded for editing");
  });

  useEffect(() => {
    if (chapterId) load(chapterId);
  }, [chapterId]);
}

export function useChaptersForm(mode: ChapterMode) {
  const { step3Draft, setStep3Draft } = useCourseCreator();
  const { query } = useWizardAddress();
  const newChapter = () => blankChapter(idIn(query, "subModuleId") ?? "");
  const [restored] = useState(step3Draft);
  const [draft] = useState(() => restored ?? newChaptersDraft(newChapter()));
  const form = useForm({ formControl: draft.formControl, shouldFocusError: false });
  useStoredChapter(form, mode);

  useEffect(() => {
    if (restored) announce("Chapter draft restored");
    else if (mode === "newCourse") setStep3Draft(draft);
  }, [restored, mode, draft, setStep3Draft]);

  return { form, draft, newChapter };
}
