import type { KeyboardEvent } from "react";
import styles from "./ChapterTabList.module.css";
import {
  type ChapterTab,
  chapterPanelId,
  chapterTabId,
  chapterTabLabels,
  tabBeside,
} from "./chapterTabs";

interface ChapterTabListProps {
  chapterIndex: number;
  tabs: readonly ChapterTab[];
  activeTab: ChapterTab;
  onSelect: (tab: ChapterTab) => void;
}

export function ChapterTabList({ chapterIndex, tabs, activeTab, onSelect }: ChapterTabListProps) {
  function moveFrom(tab: ChapterTab, event: KeyboardEvent) {
    const targets: Record<string, ChapterTab | undefined> = {
      ArrowRight: tabBeside(tabs, tab, 1),
      ArrowLeft: tabBeside(tabs, tab, -1),
      Home: tabs[0],
      End: tabs.at(-1),
    };
    const target = targets[event.key];
    if (!target) return;
    event.preventDefault();
    onSelect(target);
  }

  return (
    <div role="tablist" aria-label={`Chapter ${chapterIndex + 1} sections`} className={styles.tabs}>
      {tabs.map((tab) => (
        <button
          key={tab}
          type="button"
          role="tab"
          id={chapterTabId(chapterIndex, tab)}
          aria-selected={tab === activeTab}
          aria-controls={chapterPanelId(chapterIndex)}
          tabIndex={tab === activeTab ? 0 : -1}
          className={styles.tab}
          onClick={() => onSelect(tab)}
          onKeyDown={(event) => moveFrom(tab, event)}
        >
          {chapterTabLabels[tab]}
        </button>
      ))}
    </div>
  );
}
