import type { ChapterTab } from "@/authoring/wizard/chapters/card/chapterTabs";
import type { ChapterMode } from "@/authoring/wizard/chapters/chapterMode";

export interface ChapterPanelProps {
  chapterIndex: number;
  mode: ChapterMode;
  /** Shows another tab of the card and focuses it. */
  goTo: (tab: ChapterTab) => void;
}
