import { useEffect, useMemo } from "react";
import { saveAttemptHistory } from "@/data/attempts/attemptHistory";
import type { AttemptSnapshot } from "@/data/records/attempt";
import type { ChapterRecord } from "@/data/records/course";
import type { UserProgress } from "@/data/records/progress";
import type { UserId } from "@/data/records/user";
import { attemptIdOf } from "@/player/results/figures/attemptSnapshot";
import {
  buildResultItems,
  computeResultStatistics,
  percentageOf,
} from "@/player/results/figures/resultStatistics";
import { scoreSummaryOf, scoreSummaryTarget } from "@/player/results/figures/useScoreSummary";
import type { AttemptFigures } from "@/player/results/widgets/AttemptResult";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { type CourseContext, chapterExercisesOf } from "@/state/course/courseContext";
import {
  chapterSummaries,
  chapterSummaryTexts,
  toSummaryLines,
} from "@/state/course/structure/chapterTexts";
import type { SessionContext } from "@/state/session/exerciseSessionMachine";
import { sessionElapsedMs } from "@/state/session/sessionFigures";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useUser } from "@/state/user/UserProvider";

function summaryLinesOf(chapter: ChapterRecord | null): string[] {
  const sections = chapterSummaryTexts(chapter?.content?.texts);
  const entries = chapterSummaries(chapter?.custom?.reviewAndReflections);
  return toSummaryLines(sections.length > 0 ? sections : entries.map((entry) => entry.description));
}

/**
 * What the results screen shows. A learn session that is not at hand shows the learner's stored
 * learn score, whatever mode the spelling course is in; a test shows only its own figures.
 */
export function figuresOf(
  course: CourseContext,
  session: SessionContext,
  progress: UserProgress | null,
): AttemptFigures {
  const { currentChapter, currentModule, currentCourse } = course;
  const resultItems = buildResultItems(session.exercises, chapterExercisesOf(course));
  const statistics = computeResultStatistics(resultItems);

  const isLive = session.sessionStatus === "completed" && Object.keys(session.exercises).length > 0;
  const learnSummary =
    session.mode === "learn" && !isLive
      ? scoreSummaryOf(course, scoreSummaryTarget(course), progress, "learn")
      : null;
  if (learnSummary?.maxScore) {
    statistics.earnedMarks = learnSummary.score;
    statistics.totalMarks = learnSummary.maxScore;
  }
  return {
    chapterTitle: currentChapter?.title || currentModule?.title || currentCourse?.title || "Test",
    mode: session.mode,
    elapsedMs: sessionElapsedMs(session),
    scorePercentage: percentageOf(statistics.earnedMarks, statistics.totalMarks),
    statistics,
    chapterSummaryLines: summaryLinesOf(currentChapter),
    resultItems,
  };
}

function snapshotOf(
  figures: AttemptFigures,
  { currentCourse: course, currentModule: module, currentChapter: chapter }: CourseContext,
  { startTime, endTime, sessionStatus, mode }: SessionContext,
  userId: UserId | undefined,
): AttemptSnapshot | null {
  if (!userId || !course || !chapter || !startTime || sessionStatus !== "completed") return null;
  const place = { userId, courseId: course.id, chapterId: chapter.id, mode };
  return {
    ...figures,
    ...place,
    version: 1,
    attemptId: attemptIdOf(place, startTime),
    courseTitle: course.title || "Course",
    courseThumbnailUrl: course.thumbnailUrl,
    moduleId: module?.id,
    moduleTitle: module?.title,
    chapterTitle: chapter.title || "Chapter",
    completedAt: new Date(endTime || Date.now()).toISOString(),
  };
}

/** The figures of the session that has just ended, which it also keeps in the attempt history. */
export function useFinishedAttempt(): AttemptFigures {
  const { context: courseActor, courseState } = useCourseState();
  const course = courseState.context;
  const session = useExerciseSession().context;
  const { user, progress } = useUser().userState.context;
  const figures = useMemo(() => figuresOf(course, session, progress), [course, session, progress]);

  const { id: userId, sessionId } = user ?? {};
  useEffect(() => {
    // On the way to the next chapter this screen still shows for a moment, with the old session.
    if (!courseActor.getSnapshot().matches("scoreShown")) return;
    const snapshot = snapshotOf(figures, course, session, userId);
    if (!snapshot) return;
    saveAttemptHistory(snapshot, sessionId).catch((error) =>
      console.error("[AttemptHistory] Could not persist completed attempt:", error),
    );
  }, [courseActor, figures, course, session, userId, sessionId]);

  return figures;
}
