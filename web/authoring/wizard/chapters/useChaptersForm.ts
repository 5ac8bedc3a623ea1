import { useEffect, useEffectEvent, useState } from "react";
import { type UseFormReturn, useForm } from "react-hook-form";
import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { useWizardAddress } from "@/authoring/wizard/useWizardAddress";
import { toWizardChapter } from "@/authoring/wizard/wizardCourseData";
import { idIn } from "@/authoring/wizard/wizardView";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { announce } from "@/frame/announcer/announce";
import type { ChapterMode } from "./chapterMode";
import { blankChapter, toChapterFormValue } from "./chapterValues";

const DRAFT_DELAY_MS = 500;

/** Keeps a new course's chapters in the wizard: after each pause in typing, and on leaving. */
function useDraftKeeping({ subscribe, getValues }: UseFormReturn<ChaptersForm>, isOn: boolean) {
  const { setStep3Draft } = useCourseCreator();
  useEffect(() => {
    if (!isOn) return;
    const keep = () => setStep3Draft(structuredClone(getValues()));
    let timer: number | undefined;
    const unsubscribe = subscribe({
      formState: { values: true },
      callback() {
        clearTimeout(timer);
        timer = window.setTimeout(keep, DRAFT_DELAY_MS);
      },
    });
    return () => {
      unsubscribe();
      clearTimeout(timer);
      keep();
    };
  }, [isOn, subscribe, getValues, setStep3Draft]);
}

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
  const { step3Draft } = useCourseCreator();
  const { query } = useWizardAddress();
  const newChapter = () => blankChapter(idIn(query, "subModuleId") ?? "");
  const [restored] = useState(step3Draft);
  const form = useForm<ChaptersForm>({
    defaultValues: restored ?? { chapters: [newChapter()] },
    shouldFocusError: false,
  });
  useDraftKeeping(form, mode === "newCourse");
  useStoredChapter(form, mode);

  useEffect(() => {
    if (restored) announce("Chapter draft restored");
  }, [restored]);

  return { form, newChapter };
}
