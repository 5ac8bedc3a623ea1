import type { ChapterContent, ChapterCustom } from "@/data/records/course";
import {
  type ChapterSummary,
  chapterSummaries,
  chapterSummaryTexts,
} from "@/state/course/structure/chapterTexts";

/** The authored summary entries, or else the paragraphs of the chapter's summary sections. */
export function summaryEntries(
  content: ChapterContent | undefined,
  custom: ChapterCustom | undefined,
): ChapterSummary[] {
  const authored = chapterSummaries(custom?.reviewAndReflections);
  if (authored.length > 0) return authored;
  return chapterSummaryTexts(content?.texts).map((description, index, all) => ({
    title: all.length === 1 ? "Chapter Summary" : `Summary ${index + 1}`,
    description,
  }));
}
