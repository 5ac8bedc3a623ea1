export const chapterTabOrder = ["details", "materials", "exercises", "review"] as const;

export type ChapterTab = (typeof chapterTabOrder)[number];

export const chapterTabLabels: Record<ChapterTab, string> = {
  details: "Details",
  materials: "Materials",
  exercises: "Exercises",
  review: "Chapter Summary",
};

export const chapterCardId = (chapterIndex: number) => `chapter-${chapterIndex}`;
export const chapterPanelId = (chapterIndex: number) => `chapter-${chapterIndex}-panel`;
export const chapterTabId = (chapterIndex: number, tab: ChapterTab) =>
  `chapter-${chapterIndex}-tab-${tab}`;

/** The next or the previous tab, wrapping at both ends. */
export function tabBeside(tabs: readonly ChapterTab[], tab: ChapterTab, direction: 1 | -1) {
  return tabs.at((tabs.indexOf(tab) + direction) % tabs.length) ?? tab;
}
