import type { ChapterRecord } from "@/data/records/course";
import { findAnswerInput, focusAnswerField } from "@/frame/focus/answerField";
import { moveShortcuts } from "@/player/action-bar/questionMoves";
import { useScreenShortcuts } from "@/player/action-bar/useScreenShortcuts";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { chapterSummaryTexts, studyMaterialTexts } from "@/state/course/structure/chapterTexts";
import { findQuestionCard } from "./questionFocus";
import type { QuestionScreen } from "./useQuestionScreen";

const TYPED_TEMPLATES = ["text-answer", "dynamic-answer"];

function hasResources({ content, custom }: ChapterRecord): boolean {
  return [
    studyMaterialTexts(content?.texts),
    chapterSummaryTexts(content?.texts),
    content?.videos,
    custom?.reviewAndReflections,
  ].some((entries) => entries?.length);
}

export function useQuestionShortcuts(screen: QuestionScreen): void {
  const { question, practice, actions, overlays } = screen;
  const { currentChapter } = useCourseState().courseState.context;
  const { template } = (question.subQuestion ?? question.exercise).data;

  useScreenShortcuts(
    [
      { key: "Enter", enabled: question.canStartAttempt, handler: practice.handleStartAttempt },
      {
        key: "Enter",
        shift: true,
        enabled: question.showOpenFiles,
        handler: practice.handleOpenFiles,
      },
      { key: "s", enabled: screen.submitEnabled, handler: actions.handleSubmitAnswer },
      ...moveShortcuts(screen.moves),
      {
        key: "v",
        enabled:
          question.mode === "learn" && currentChapter !== null && hasResources(currentChapter),
        handler: () => overlays.show("resources"),
      },
      {
        key: "i",
        enabled: TYPED_TEMPLATES.includes(template) && question.isAnswerable,
        handler: () => focusAnswerField(findAnswerInput(findQuestionCard())),
      },
    ],
    overlays.isAnyOpen,
  );
}
