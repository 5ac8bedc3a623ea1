import type {
  AttemptSnapshot,
  SpellingIncorrectRow,
  SpellingResultPresentation,
} from "@/data/records/attempt";
import type { ProgressActionData } from "@/data/records/progress";
import { attemptIdOf } from "@/player/results/figures/attemptSnapshot";
import { percentageOf } from "@/player/results/figures/resultStatistics";
import type { ScoreSummary } from "@/player/results/figures/useScoreSummary";
import { acceptedAnswers } from "@/spelling/templates/rules/words";
import type { CourseContext } from "@/state/course/courseContext";
import type { SpellingAttempt } from "@/state/template-course/completionTime";

function incorrectRow({ exercise, userAnswer }: ProgressActionData): SpellingIncorrectRow {
  return {
    questionType: exercise?.question ?? "",
    questionDescription: exercise?.description ?? "",
    userAnswer: String(userAnswer ?? ""),
    correctAnswer: (exercise && acceptedAnswers(exercise)[0]) ?? "",
  };
}

export function presentationOf(
  summary: ScoreSummary,
  resultMessage: string,
): SpellingResultPresentation {
  return {
    resultMessage,
    correctExercises: summary.correctExercises,
    totalExercises: summary.totalExercises,
    earnedPoints: summary.score,
    maxPoints: summary.maxScore,
    incorrectRows: summary.actions.flatMap(({ data }) =>
      typeof data?.score === "number" && data.score <= 0 ? incorrectRow(data) : [],
    ),
  };
}

export function spellingHistoryEntry(
  attempt: SpellingAttempt,
  completedAt: string,
  { currentCourse, currentModule, currentChapter }: CourseContext,
  presentation: SpellingResultPresentation,
): AttemptSnapshot {
  const { correctExercises: correct, totalExercises: total } = presentation;
  return {
    version: 1,
    attemptId: attemptIdOf(attempt, Date.parse(completedAt) || Date.now()),
    ...attempt,
    courseTitle: currentCourse?.title || "Learn Spellings",
    courseThumbnailUrl: currentCourse?.thumbnailUrl,
    moduleId: currentModule?.id,
    moduleTitle: currentModule?.title,
    chapterTitle: currentChapter?.title || "Chapter",
    completedAt,
    elapsedMs: 0,
    scorePercentage: percentageOf(correct, total),
    statistics: {
      totalQuestions: total,
      completedCount: total,
      skippedCount: 0,
      unansweredCount: 0,
      notAnsweredCount: 0,
      nonValidatedCount: 0,
      correctCount: correct,
      wrongCount: Math.max(0, total - correct),
      earnedMarks: presentation.earnedPoints,
      totalMarks: presentation.maxPoints,
    },
    chapterSummaryLines: [],
    resultItems: [],
    kind: "spelling-tool",
    spellingTool: presentation,
  };
}
