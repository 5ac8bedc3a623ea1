import { useEffect, useRef, useState } from "react";
import { focusNow } from "@/frame/focus/moveFocus";
import { PageLayout } from "@/frame/layout/PageLayout";
import { ExerciseNavigationGuardProvider } from "@/player/leaving/ExerciseNavigationGuardProvider";
import { ExerciseWrapper } from "@/player/question/ExerciseWrapper";
import { ChapterAttemptLifecycle } from "@/player/session/ChapterAttemptLifecycle";
import { ChapterRunProvider, useChapterRun } from "@/player/session/ChapterRunProvider";
import type { PlayedChapter } from "@/player/session/playedChapter";
import { SkippedQuestionsReviewProvider } from "@/player/session/SkippedQuestionsReviewProvider";
import { useExerciseSessionRestore } from "@/player/session/useExerciseSessionRestore";
import { ChapterAttemptProvider } from "@/state/session/ChapterAttemptProvider";
import { ExercisePageHeader } from "./ExercisePageHeader";
import { ExerciseTopBar } from "./topBars";

/** The exercise screen of an ordinary course. */
export function ChapterExerciseScreen({
  chapter,
  title,
}: {
  chapter: PlayedChapter;
  title: string;
}) {
  const sessionInit = useExerciseSessionRestore(chapter, { resolveSessionModeFromStorage: true });
  const heading = useRef<HTMLHeadingElement>(null);

  useEffect(() => {
    if (!sessionInit) return;
    const frame = requestAnimationFrame(() => focusNow(heading.current));
    return () => cancelAnimationFrame(frame);
  }, [sessionInit]);

  return (
    <ChapterAttemptProvider>
      <SkippedQuestionsReviewProvider chapter={chapter}>
        <ExerciseNavigationGuardProvider>
          <PageLayout title={title} mainAriaLabel="Exercise" topbar={<ExerciseTopBar />}>
            <ExercisePageHeader ref={heading} />
            {sessionInit && (
              <ChapterRunProvider chapter={chapter} sessionInit={sessionInit}>
                <ChapterAttemptLifecycle {...sessionInit} />
                <CurrentQuestion />
              </ChapterRunProvider>
            )}
          </PageLayout>
        </ExerciseNavigationGuardProvider>
      </SkippedQuestionsReviewProvider>
    </ChapterAttemptProvider>
  );
}

/** The first question leaves the focus to the page's heading; every later one takes it. */
function CurrentQuestion() {
  const { id } = useChapterRun().exercise;
  const [openingId, setOpeningId] = useState<string | null>(id);
  if (openingId !== null && openingId !== id) setOpeningId(null);
  return <ExerciseWrapper key={id} skipInitialAutoFocus={openingId === id} />;
}
