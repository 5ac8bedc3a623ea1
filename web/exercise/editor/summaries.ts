import { newUuid } from "@/data/ids/newUuid";

/** One entry of a chapter's summary, as it is stored. */
export interface StoredSummary {
  title: string;
  description: string;
}

/** The same entry in the editor, where the id keeps its row apart from the others. */
export interface ChapterSummary extends StoredSummary {
  id: string;
}

export function newSummaryItem(): ChapterSummary {
  return { id: newUuid(), title: "", description: "" };
}

export function defaultSummaries(): ChapterSummary[] {
  return [newSummaryItem()];
}

const textOf = (value: unknown) => (typeof value === "string" ? value : "");

function readSummary(entry: unknown, index: number): StoredSummary {
  if (typeof entry === "string") {
    const description = entry.trim();
    return { title: description && `Summary ${index + 1}`, description };
  }
  const { title, description }: Partial<Record<keyof StoredSummary, unknown>> = Object(entry);
  return { title: textOf(title), description: textOf(description) };
}

/** A stored review list as editor rows. Older chapters hold plain texts. */
export function normalizeSummaries(review: unknown, idPrefix?: string): ChapterSummary[] {
  if (!Array.isArray(review) || review.length === 0) return defaultSummaries();
  return review.map((entry, index) => ({
    id: idPrefix ? `${idPrefix}-summary-${index}` : newUuid(),
    ...readSummary(entry, index),
  }));
}

export function summariesForSave(summaries: readonly StoredSummary[] = []): StoredSummary[] {
  return summaries
    .map(({ title, description }) => ({ title: title.trim(), description: description.trim() }))
    .filter(({ title, description }) => title || description);
}
