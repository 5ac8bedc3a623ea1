import { PAGE_HEIGHT, PAGE_WIDTH, type PdfPage } from "./AttemptReportPdf";

// Objects 1 and 2 are the fonts and 3 is the page tree; then each page has its stream and itself.
const streamNumber = (pageIndex: number) => 2 * pageIndex + 4;

function pageObjects(page: PdfPage, index: number): string[] {
  const content = page.join("\n");
  return [
    `<< /Length ${content.length} >>\nstream\n${content}\nendstream`,
    `<< /Type /Page /Parent 3 0 R /MediaBox [0 0 ${PAGE_WIDTH} ${PAGE_HEIGHT}] ` +
      `/Resources << /Font << /F1 1 0 R /F2 2 0 R >> >> /Contents ${streamNumber(index)} 0 R >>`,
  ];
}

/** An uncompressed PDF 1.4 file. It is all ASCII, so a text's length is its size in bytes. */
export function serialisePdf(pages: readonly PdfPage[]): Uint8Array<ArrayBuffer> {
  const kids = pages.map((_, index) => `${streamNumber(index) + 1} 0 R`).join(" ");
  const objects = [
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold >>",
    `<< /Type /Pages /Count ${pages.length} /Kids [${kids}] >>`,
    ...pages.flatMap(pageObjects),
    "<< /Type /Catalog /Pages 3 0 R >>",
  ];

  let body = "%PDF-1.4\n";
  let crossReferences = `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  for (const [index, object] of objects.entries()) {
    crossReferences += `${String(body.length).padStart(10, "0")} 00000 n \n`;
    body += `${index + 1} 0 obj\n${object}\nendobj\n`;
  }
  const trailer = `trailer\n<< /Size ${objects.length + 1} /Root ${objects.length} 0 R >>\n`;
  return new TextEncoder().encode(
    `${body}${crossReferences}${trailer}startxref\n${body.length}\n%%EOF`,
  );
}
