import { Fragment } from "react";
import { PageLayout } from "@/frame/layout/PageLayout";
import { SPELLING_LEARN_TEMPLATE, useRenderTemplate } from "@/frame/templates/templateRegistry";
import { ExerciseNavigationGuardProvider } from "@/player/leaving/ExerciseNavigationGuardProvider";
import { ChapterRunProvider } from "@/player/session/ChapterRunProvider";
import type { PlayedChapter } from "@/player/session/playedChapter";
import { SkippedQuestionsReviewProvider } from "@/player/session/SkippedQuestionsReviewProvider";
import { useExerciseSessionRestore } from "@/player/session/useExerciseSessionRestore";
import { ExerciseTopBar } from "./topBars";

/** The spelling course in learn mode: the player's session, around the course's own screens. */
export function SpellingLearnScreen({ chapter, title }: { chapter: PlayedChapter; title: string }) {
  const renderExerciseTemplate = useRenderTemplate();
  const sessionInit = useExerciseSessionRestore(chapter, {
    anchorFreshSessionToCurrentExercise: true,
  });

  return (
    <SkippedQuestionsReviewProvider chapter={chapter}>
      <ExerciseNavigationGuardProvider>
        <PageLayout title={title} topbar={<ExerciseTopBar />}>
          {sessionInit && (
            <ChapterRunProvider chapter={chapter} sessionInit={sessionInit}>
              <Fragment key={chapter.exercise.id}>
                {renderExerciseTemplate(SPELLING_LEARN_TEMPLATE, chapter.exercise)}
              </Fragment>
            </ChapterRunProvider>
          )}
        </PageLayout>
      </ExerciseNavigationGuardProvider>
    </SkippedQuestionsReviewProvider>
  );
}
