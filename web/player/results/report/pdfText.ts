const MIN_LINE_LENGTH = 12;

/** The two standard fonts are used without an encoding, so only printable ASCII is kept. */
export function pdfSafeText(value: string | undefined): string {
  return (value ?? "").replace(/[^!-~]+/g, " ").trim();
}

export function escapePdfString(value: string): string {
  return pdfSafeText(value).replace(/[\\()]/g, "\\$&");
}

export function estimateTextWidth(text: string, size: number): number {
  return pdfSafeText(text).length * size * 0.52;
}

export function inChunksOf<T>(size: number, items: readonly T[]): T[][] {
  return Array.from({ length: Math.ceil(items.length / size) }, (_, index) =>
    items.slice(index * size, (index + 1) * size),
  );
}

/** At least one line, if only an empty one. A word that no line can hold is cut. */
export function wrapPdfText(text: string | undefined, width: number, size: number): string[] {
  const budget = Math.max(MIN_LINE_LENGTH, Math.floor(width / (size * 0.53)));
  const lines: string[] = [];
  let line = "";
  for (const word of pdfSafeText(text).split(" ")) {
    const extended = line ? `${line} ${word}` : word;
    if (extended.length <= budget) {
      line = extended;
      continue;
    }
    if (line) lines.push(line);
    line = word.length > budget ? "" : word;
    if (!line) lines.push(...inChunksOf(budget, [...word]).map((piece) => piece.join("")));
  }
  return line || lines.length === 0 ? [...lines, line] : lines;
}
