import { type AttemptReportPdf, CONTENT_WIDTH, MARGIN } from "./AttemptReportPdf";
import { BOX_STYLES, PdfPalette } from "./pdfPalette";
import { inChunksOf, wrapPdfText } from "./pdfText";

const SUMMARY_LINES_PER_PAGE = 51;

export type KpiCard = [label: string, value: string | number, style: keyof typeof BOX_STYLES];

export function kpiCards(pdf: AttemptReportPdf, cards: readonly KpiCard[], perRow = 4): void {
  const width = (CONTENT_WIDTH - 8 * (perRow - 1)) / perRow;
  for (const row of inChunksOf(perRow, cards)) {
    pdf.ensureSpace(70);
    for (const [column, [label, value, style]] of row.entries()) {
      const x = MARGIN + column * (width + 8);
      const labelLines = wrapPdfText(label, width - 16, 8).slice(0, 2);
      pdf.rectangle(x, pdf.y, width, 58, BOX_STYLES[style]);
      pdf.lines(labelLines, x + 10, pdf.y - 14, 10, { size: 8, color: PdfPalette.muted });
      pdf.text(`${value}`, x + 10, pdf.y - 44, { size: 16, bold: true, color: PdfPalette.primary });
    }
    pdf.y -= 70;
  }
}

export function summaryCard(pdf: AttemptReportPdf, text: string): void {
  for (const lines of inChunksOf(SUMMARY_LINES_PER_PAGE, wrapPdfText(text, 477, 10))) {
    const height = Math.max(38, lines.length * 14 + 18);
    pdf.ensureSpace(height + 8);
    pdf.rectangle(MARGIN, pdf.y, CONTENT_WIDTH, height, BOX_STYLES.ok);
    pdf.rectangle(MARGIN, pdf.y, 4, height, { fill: PdfPalette.success });
    pdf.lines(lines, MARGIN + 18, pdf.y - 15, 14, { size: 10 });
    pdf.y -= height + 8;
  }
}
