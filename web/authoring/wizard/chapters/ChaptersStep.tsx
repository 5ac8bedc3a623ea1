import { FormProvider } from "react-hook-form";
import { QuestionsEditor } from "@/authoring/exercises/list/QuestionsEditor";
import { QuestionSequenceView } from "@/authoring/exercises/sequence/QuestionSequenceView";
import { StepSequenceView } from "@/authoring/exercises/sequence/StepSequenceView";
import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { useWizardAddress } from "@/authoring/wizard/useWizardAddress";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { ChaptersFormView } from "./ChaptersFormView";
import { chapterModeOf } from "./chapterMode";
import { useChapterList } from "./useChapterList";
import { useChaptersForm } from "./useChaptersForm";
import { useQuestionView } from "./useQuestionView";

/** Holds the chapters form for as long as the step shows, whichever view of it is on screen. */
export function ChaptersStep() {
  const { isEditMode, isLoadingCourse } = useCourseCreator();
  const { query, state } = useWizardAddress();
  const mode = chapterModeOf(isEditMode, query);
  const { form, draft, newChapter } = useChaptersForm(mode);
  const list = useChapterList(form, newChapter);
  const questionView = useQuestionView(list.cards.length);

  if (mode === "singleChapter" && isLoadingCourse && !state.chapter) {
    return <LoadingIndicator message="Loading chapters..." showMessage />;
  }
  return (
    <FormProvider {...form}>
      {!questionView && <ChaptersFormView mode={mode} list={list} draft={draft} />}
      {questionView?.name === "questionsEditor" && <QuestionsEditor {...questionView} />}
      {questionView?.name === "questionSequence" && <QuestionSequenceView {...questionView} />}
      {questionView?.name === "stepSequence" && <StepSequenceView {...questionView} />}
    </FormProvider>
  );
}
