import type {
  AttemptSnapshot,
  SpellingIncorrectRow,
  SpellingResultPresentation,
} from "@/data/records/attempt";
import { NOT_ANSWERED } from "@/exercise/answers/answerDisplay";
import { MODE_LABELS } from "@/player/page/modeLabels";
import { completionTimeText } from "@/player/results/figures/attemptSnapshot";
import type { AttemptReportPdf } from "./AttemptReportPdf";
import { type KpiCard, kpiCards } from "./figureCards";
import { PdfPalette } from "./pdfPalette";
import { type ReviewCard, reviewSection } from "./reviewCard";

function incorrectCard(row: SpellingIncorrectRow): ReviewCard {
  return {
    badge: row.questionType || "Question",
    templateLabel: "Spelling Tool",
    marksLabel: "Incorrect",
    question: row.questionDescription || row.questionType || "Question",
    yourAnswer: row.userAnswer || NOT_ANSWERED,
    yourAnswerTone: "wrong",
    correctAnswer: row.correctAnswer || "-",
  };
}

export function layoutSpellingReport(
  pdf: AttemptReportPdf,
  snapshot: AttemptSnapshot,
  result: SpellingResultPresentation,
): void {
  pdf.wrappedText("Congratulations", 28, { size: 22, bold: true, color: PdfPalette.primary });
  pdf.gap(6);
  pdf.wrappedText(snapshot.chapterTitle, 18, { size: 14, bold: true });
  pdf.gap(4);
  const completion = `${MODE_LABELS[snapshot.mode]} · Completed ${completionTimeText(snapshot)}`;
  pdf.wrappedText(completion, 12, { size: 9, color: PdfPalette.muted });
  pdf.gap(12);
  pdf.rule();
  pdf.gap(16);
  pdf.wrappedText(result.resultMessage, 17, { size: 12 });
  pdf.gap(16);
  if (snapshot.mode === "learn") return;

  const cards: KpiCard[] = [
    ["You scored", `${result.correctExercises}/${result.totalExercises}`, "wrong"],
    ["Points earned", `+${result.earnedPoints}`, "accent"],
    ["Score", `${snapshot.scorePercentage}%`, "accent"],
  ];
  kpiCards(pdf, cards, cards.length);
  reviewSection(pdf, "Incorrect answers", result.incorrectRows.map(incorrectCard));
}
