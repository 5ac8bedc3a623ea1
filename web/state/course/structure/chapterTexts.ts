import type { ChapterReviewEntry, ChapterText } from "@/data/records/course";

export interface ChapterSummary {
  title: string;
  description: string;
}

const LINE_BREAK = /\\r\\n|\\n|\r?\n/;
const LIST_MARKER = /^\s*(?:[•●○▪▸►*·-]|\d+[.)](?!\d))\s*/;

const isSummary = ({ sectionTitle }: ChapterText) =>
  sectionTitle?.trim().toLowerCase() === "chapter summary";

/** A section's paragraphs, trimmed, without the blank ones. */
export function paragraphsOf({ content }: ChapterText): string[] {
  return [content ?? []]
    .flat()
    .map((paragraph) => String(paragraph ?? "").trim())
    .filter(Boolean);
}

export function studyMaterialTexts(texts: readonly ChapterText[] | undefined): ChapterText[] {
  return (texts ?? []).filter((text) => !isSummary(text));
}

export function chapterSummaryTexts(texts: readonly ChapterText[] | undefined): string[] {
  return (texts ?? []).filter(isSummary).flatMap(paragraphsOf);
}

/** The authored summary entries; an untitled one is named after its position in the stored list. */
export function chapterSummaries(entries: ChapterReviewEntry[] | undefined): ChapterSummary[] {
  if (!Array.isArray(entries)) return [];
  return entries.flatMap((entry, index) => {
    const fields = typeof entry === "string" ? { description: entry } : entry;
    const title = fields?.title?.trim() ?? "";
    const description = fields?.description?.trim() ?? "";
    return title || description ? [{ title: title || `Summary ${index + 1}`, description }] : [];
  });
}

/** Splits texts into lines, also at written-out "\n", and takes off their bullets and numbers. */
export function toSummaryLines(texts: readonly string[]): string[] {
  return texts
    .flatMap((text) => text.split(LINE_BREAK))
    .map((line) => line.replace(LIST_MARKER, "").trim())
    .filter(Boolean);
}
