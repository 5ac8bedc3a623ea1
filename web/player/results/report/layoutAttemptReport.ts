import type { AttemptSnapshot } from "@/data/records/attempt";
import { templateDisplayName } from "@/exercise/answers/answerDisplay";
import { stepInstructionRows } from "@/exercise/answers/stepRows";
import { exerciseNotes } from "@/exercise/model/notes";
import { MODE_LABELS } from "@/player/page/modeLabels";
import { learnerAnswerText, stepsText } from "@/player/results/figures/answerText";
import { completionTimeText } from "@/player/results/figures/attemptSnapshot";
import { formatDurationCompact } from "@/player/results/figures/formatDurationCompact";
import {
  answerVerdict,
  correctAnswerText,
  isAnsweredByKeys,
  isAnsweredNonValidated,
  needsReview,
  type ReviewItem,
  reviewItemsWhere,
} from "@/player/results/figures/reviewItems";
import { AttemptReportPdf, MARGIN, type PdfPage } from "./AttemptReportPdf";
import { type KpiCard, kpiCards, summaryCard } from "./figureCards";
import { layoutSpellingReport } from "./layoutSpellingReport";
import { PdfPalette } from "./pdfPalette";
import { type ReviewCard, reviewSection } from "./reviewCard";

const DURATION_WORDS = { hr: "hr", min: "min", sec: "sec", zeroMinutes: "0 minutes" };

function reportKpiCards({ elapsedMs, statistics }: AttemptSnapshot): KpiCard[] {
  return [
    ["Time Taken", formatDurationCompact(elapsedMs, DURATION_WORDS), "accent"],
    ["Achieved Score", statistics.earnedMarks ?? 0, "accent"],
    ["Total Score", statistics.totalMarks ?? 0, "accent"],
    ["Total Questions", statistics.totalQuestions, "accent"],
    ["Not Answered", statistics.notAnsweredCount, "missing"],
    ["Non-validated Questions", statistics.nonValidatedCount, "neutral"],
    ["Correct Answers", statistics.correctCount, "ok"],
    ["Wrong Answers", statistics.wrongCount, "wrong"],
  ];
}

function formatMarks(score = 0): string {
  return `${score} ${score === 1 ? "mark" : "marks"}`;
}

function nonValidatedCard(item: ReviewItem, total: number): ReviewCard {
  const { exercise, originalIndex } = item;
  return {
    badge: `Question ${originalIndex} of ${total}`,
    templateLabel: templateDisplayName(exercise),
    marksLabel: formatMarks(exercise.data.score),
    question: exercise.question,
    yourAnswer: learnerAnswerText(item),
    yourAnswerTone: "neutral",
    noteLabel: "Note",
    note: exerciseNotes(exercise),
  };
}

function markedCard(item: ReviewItem, total: number): ReviewCard {
  return {
    ...nonValidatedCard(item, total),
    yourAnswerTone: answerVerdict(item),
    correctAnswer: isAnsweredByKeys(item)
      ? stepsText(stepInstructionRows(item.exercise).map(({ key }) => key))
      : correctAnswerText(item),
    noteLabel: "Explanation",
  };
}

function layoutChapterReport(pdf: AttemptReportPdf, snapshot: AttemptSnapshot): void {
  const { chapterTitle, resultItems, chapterSummaryLines = [] } = snapshot;
  const { primary, muted } = PdfPalette;
  pdf.wrappedText(chapterTitle, 25, { size: 20, bold: true, color: primary });
  pdf.gap(4);
  const completion = `Completed ${chapterTitle} chapter in ${MODE_LABELS[snapshot.mode]}.`;
  pdf.wrappedText(completion, 15, { size: 11, bold: true });
  pdf.gap(2);
  const score = `Your score: ${snapshot.scorePercentage}%`;
  pdf.wrappedText(score, 16, { size: 12, bold: true, color: primary });
  pdf.gap(2);
  pdf.wrappedText(`Completed ${completionTimeText(snapshot)}`, 12, { size: 9, color: muted });
  pdf.gap(10);
  pdf.rule();
  pdf.gap(14);
  kpiCards(pdf, reportKpiCards(snapshot));

  if (chapterSummaryLines.length > 0) {
    pdf.sectionHeading("Chapter Summary");
    for (const line of chapterSummaryLines) summaryCard(pdf, line);
    pdf.y -= 6;
  }

  const total = snapshot.statistics.totalQuestions || resultItems.length;
  const marked = reviewItemsWhere(resultItems, needsReview).map((item) => markedCard(item, total));
  reviewSection(pdf, "Review: unattempted, wrong & skipped questions", marked);
  // Not `gap`, which could open a page that then stays empty.
  if (marked.length > 0) pdf.y -= 4;
  reviewSection(
    pdf,
    "Non-validated Questions",
    reviewItemsWhere(resultItems, isAnsweredNonValidated).map((item) =>
      nonValidatedCard(item, total),
    ),
  );
}

export function layoutAttemptReport(snapshot: AttemptSnapshot): PdfPage[] {
  const pdf = new AttemptReportPdf();
  pdf.text(snapshot.courseTitle, MARGIN, pdf.y, { size: 10, color: PdfPalette.muted });
  pdf.gap(18);
  if (snapshot.spellingTool) layoutSpellingReport(pdf, snapshot, snapshot.spellingTool);
  else layoutChapterReport(pdf, snapshot);
  return pdf.addPageFooters();
}
