import type { AnswerVerdict } from "@/player/results/figures/reviewItems";
import { type AttemptReportPdf, CONTENT_HEIGHT, CONTENT_WIDTH, MARGIN } from "./AttemptReportPdf";
import { BOX_STYLES, type BoxStyle, type PdfColor, PdfPalette } from "./pdfPalette";
import { estimateTextWidth, wrapPdfText } from "./pdfText";

const PADDING = 14;
const LEFT = MARGIN + PADDING;
const WIDTH = CONTENT_WIDTH - 2 * PADDING;
const SPACE_BELOW = 12;

export interface ReviewCard {
  badge: string;
  templateLabel: string;
  marksLabel: string;
  question: string;
  yourAnswer: string;
  yourAnswerTone: AnswerVerdict | "neutral";
  correctAnswer?: string;
  noteLabel?: string;
  note?: string;
}

const SECTIONS = ["question", "answer", "correct", "note"] as const;

/** The wrapped lines of each section; one without lines is left out. */
type CardLines = Record<(typeof SECTIONS)[number], string[]>;

const boxHeight = (lines: readonly string[]) => 18 + lines.length * 13;

function cardHeight({ question, answer, correct, note }: CardLines): number {
  const boxed = (lines: string[]) => (lines.length > 0 ? 26 + boxHeight(lines) : 0);
  const noted = note.length > 0 ? 22 + 12 * note.length : 0;
  return 58 + 14 * question.length + boxed(answer) + boxed(correct) + noted;
}

function wrapCard({ question, yourAnswer, correctAnswer, note }: ReviewCard): CardLines {
  const inBox = (text: string) => wrapPdfText(text, WIDTH - 20, 10);
  return {
    question: wrapPdfText(question, WIDTH, 11),
    answer: inBox(yourAnswer),
    correct: correctAnswer === undefined ? [] : inBox(correctAnswer || "Not available"),
    note: note ? wrapPdfText(note, WIDTH, 9) : [],
  };
}

/** One part, unless the card is taller than a page. */
function splitByPage(lines: CardLines): CardLines[] {
  const emptyPart = (): CardLines => ({ question: [], answer: [], correct: [], note: [] });
  let part = emptyPart();
  const parts = [part];
  for (const section of SECTIONS) {
    for (const line of lines[section]) {
      const grown = { ...part, [section]: [...part[section], line] };
      if (cardHeight(grown) + SPACE_BELOW > CONTENT_HEIGHT) {
        part = emptyPart();
        parts.push(part);
      }
      part[section].push(line);
    }
  }
  return parts;
}

function drawPills(pdf: AttemptReportPdf, card: ReviewCard): void {
  const pills: [string, BoxStyle, PdfColor][] = [
    [card.badge, BOX_STYLES.accent, PdfPalette.accent],
    [card.templateLabel, BOX_STYLES.neutral, PdfPalette.muted],
    [card.marksLabel, BOX_STYLES.ok, PdfPalette.success],
  ];
  let x = LEFT;
  for (const [text, box, color] of pills) {
    const width = Math.min(CONTENT_WIDTH * 0.45, Math.max(42, estimateTextWidth(text, 8) + 20));
    pdf.rectangle(x, pdf.y, width, 18, box);
    pdf.text(text, x + 10, pdf.y - 12, { size: 8, bold: true, color });
    x += width + 6;
  }
  pdf.y -= 30;
}

function drawLabel(pdf: AttemptReportPdf, label: string, color?: PdfColor): void {
  pdf.text(label, LEFT, pdf.y - 2, { size: 9, bold: true, color });
  pdf.y -= 14;
}

function answerBox(pdf: AttemptReportPdf, lines: string[], tone: ReviewCard["yourAnswerTone"]) {
  const color = tone === "missing" ? PdfPalette.error : PdfPalette.text;
  pdf.rectangle(LEFT, pdf.y, WIDTH, boxHeight(lines), BOX_STYLES[tone]);
  pdf.lines(lines, LEFT + 10, pdf.y - 18, 13, { size: 10, color });
  pdf.y -= boxHeight(lines);
}

function drawPart(pdf: AttemptReportPdf, card: ReviewCard, lines: CardLines): void {
  const height = cardHeight(lines);
  pdf.ensureSpace(height + SPACE_BELOW);
  const top = pdf.y;
  pdf.rectangle(MARGIN, top, CONTENT_WIDTH, height, BOX_STYLES.plain);
  pdf.y -= PADDING;
  drawPills(pdf, card);
  pdf.lines(lines.question, LEFT, pdf.y - 2, 14, { size: 11, bold: true });
  pdf.y -= 14 * lines.question.length;
  if (lines.question.length > 0) pdf.y -= 10;

  if (lines.answer.length > 0) {
    drawLabel(pdf, "Your answer");
    answerBox(pdf, lines.answer, card.yourAnswerTone);
    pdf.y -= 12;
  }
  if (lines.correct.length > 0) {
    drawLabel(pdf, "Correct answer", PdfPalette.success);
    answerBox(pdf, lines.correct, "ok");
    pdf.y -= 10;
  }
  if (lines.note.length > 0 && card.noteLabel) {
    pdf.rule(pdf.y, { inset: PADDING, thickness: 0.75 });
    pdf.y -= 12;
    drawLabel(pdf, card.noteLabel, PdfPalette.primary);
    pdf.lines(lines.note, LEFT, pdf.y - 1, 12, { size: 9, color: PdfPalette.muted });
  }
  pdf.y = top - height - SPACE_BELOW;
}

/** Keeps a card on one page if any page can hold it, and otherwise continues it on the next. */
function reviewCard(pdf: AttemptReportPdf, card: ReviewCard): void {
  const continued = { ...card, badge: `${card.badge} (continued)` };
  for (const [index, part] of splitByPage(wrapCard(card)).entries()) {
    drawPart(pdf, index === 0 ? card : continued, part);
  }
}

/** A heading with its cards; nothing without any. */
export function reviewSection(pdf: AttemptReportPdf, heading: string, cards: ReviewCard[]): void {
  if (cards.length === 0) return;
  pdf.sectionHeading(heading);
  for (const card of cards) reviewCard(pdf, card);
}
