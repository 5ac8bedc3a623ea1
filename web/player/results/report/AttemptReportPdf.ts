import { type BoxStyle, type PdfColor, PdfPalette, pdfColorOperator } from "./pdfPalette";
import { escapePdfString, wrapPdfText } from "./pdfText";

// In points, on an A4 page whose y grows upwards.
export const PAGE_WIDTH = 595;
export const PAGE_HEIGHT = 842;
export const MARGIN = 42;
export const CONTENT_WIDTH = PAGE_WIDTH - 2 * MARGIN;
const FIRST_BASELINE = 796;
const BOTTOM_LIMIT = 44;
/** The most that one page holds. */
export const CONTENT_HEIGHT = FIRST_BASELINE - BOTTOM_LIMIT;

/** A page's content-stream operators, one to a line. */
export type PdfPage = string[];

export interface TextStyle {
  size: number;
  bold?: boolean;
  color?: PdfColor;
}

function textOperator(value: string, x: number, y: number, style: TextStyle): string {
  const { size, bold, color = PdfPalette.text } = style;
  const font = `/F${bold ? 2 : 1} ${size} Tf`;
  return `BT ${font} ${pdfColorOperator(color)} ${x} ${y} Td (${escapePdfString(value)}) Tj ET`;
}

/** Draws down the page from the baseline `y`, and goes on to a new page where it must. */
export class AttemptReportPdf {
  y = FIRST_BASELINE;
  private page: PdfPage = [];
  private readonly pages = [this.page];

  ensureSpace(height: number): void {
    if (this.y - height >= BOTTOM_LIMIT) return;
    this.page = [];
    this.pages.push(this.page);
    this.y = FIRST_BASELINE;
  }

  gap(height: number): void {
    this.ensureSpace(height);
    this.y -= height;
  }

  text(value: string, x: number, baseline: number, style: TextStyle): void {
    this.page.push(textOperator(value, x, baseline, style));
  }

  lines(lines: readonly string[], x: number, baseline: number, step: number, style: TextStyle) {
    for (const [index, line] of lines.entries()) this.text(line, x, baseline - index * step, style);
  }

  /** Across the content's width. */
  wrappedText(value: string, lineHeight: number, style: TextStyle): void {
    for (const line of wrapPdfText(value, CONTENT_WIDTH, style.size)) {
      this.ensureSpace(lineHeight);
      this.text(line, MARGIN, this.y, style);
      this.y -= lineHeight;
    }
  }

  rectangle(x: number, top: number, width: number, height: number, { fill, stroke }: BoxStyle) {
    const outline = `${x} ${top - height} ${width} ${height} re`;
    if (fill) this.page.push(`q ${pdfColorOperator(fill)} ${outline} f Q`);
    if (stroke) this.page.push(`q ${pdfColorOperator(stroke, true)} 1 w ${outline} S Q`);
  }

  rule(y = this.y, { inset = 0, thickness = 1 } = {}): void {
    const path = `${MARGIN + inset} ${y} m ${PAGE_WIDTH - MARGIN - inset} ${y} l`;
    this.page.push(`q ${pdfColorOperator(PdfPalette.border, true)} ${thickness} w ${path} S Q`);
  }

  sectionHeading(text: string): void {
    this.ensureSpace(34);
    this.text(text, MARGIN, this.y, { size: 14, bold: true, color: PdfPalette.primary });
    this.y -= 22;
  }

  /** The pages with their footers, which only now know the page count. */
  addPageFooters(): PdfPage[] {
    return this.pages.map((page, index) => [
      ...page,
      textOperator(`Page ${index + 1} of ${this.pages.length}`, PAGE_WIDTH - 92, 24, {
        size: 8,
        color: PdfPalette.muted,
      }),
    ]);
  }
}
