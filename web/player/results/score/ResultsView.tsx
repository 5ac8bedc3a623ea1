import { ChevronLeft } from "lucide-react";
import { useEffect, useRef } from "react";
import { Button } from "@/frame/controls/Button";
import { afterPaint } from "@/frame/focus/afterPaint";
import { useLearningEventOnKey } from "@/frame/learning-events/useLearningEvents";
import { backShortcutTooltip, useBackShortcut } from "@/frame/shortcuts/backShortcut";
import { AttemptResult } from "@/player/results/widgets/AttemptResult";
import { ResultActions } from "@/player/results/widgets/ResultActions";
import { chapterSummaryViewEvent } from "@/resources/resourceEvents";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { chapterOrder, nextChapterId } from "@/state/course/structure/chapterOrder";
import { useFinishedAttempt } from "./useFinishedAttempt";

const BACK_TO_CHAPTER = "Back to Chapter";

export function ResultsView() {
  const { context: courseActor, courseState } = useCourseState();
  const { currentCourse, currentChapter, courseFullHierarchy } = courseState.context;
  const figures = useFinishedAttempt();
  const heading = useRef<HTMLHeadingElement>(null);

  const chapterId = currentChapter?.id;
  const nextId = chapterId && nextChapterId(chapterOrder(courseFullHierarchy), chapterId);
  const openChapter = (id: string | undefined) => {
    if (id) courseActor.send({ type: "SELECT_CHAPTER", id });
  };
  const goBack = () => openChapter(chapterId);

  useBackShortcut(goBack);
  useEffect(() => afterPaint(() => heading.current?.focus({ preventScroll: true })), []);
  useLearningEventOnKey(
    figures.chapterSummaryLines.length > 0 && chapterId,
    chapterSummaryViewEvent({ courseId: currentCourse?.id, chapterId }),
  );

  return (
    <>
      <Button
        variant="ghost"
        icon={<ChevronLeft />}
        shortcutTooltip={backShortcutTooltip(BACK_TO_CHAPTER)}
        onClick={goBack}
      >
        {BACK_TO_CHAPTER}
      </Button>
      <AttemptResult figures={figures} headingRef={heading}>
        <ResultActions>
          <Button variant="secondary" disabled={!chapterId} onClick={goBack}>
            {BACK_TO_CHAPTER}
          </Button>
          {nextId && <Button onClick={() => openChapter(nextId)}>Go to Next Chapter</Button>}
        </ResultActions>
      </AttemptResult>
    </>
  );
}
