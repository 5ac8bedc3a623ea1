import { type KeyboardEvent, useState } from "react";
import { flushSync } from "react-dom";
import layout from "@/authoring/forms/formLayout.module.css";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import { actOnChord, pressOnChord } from "@/authoring/shortcuts/creatorChord";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { addQuestionButtonId, changeSequenceButtonId } from "@/authoring/shortcuts/editorChords";
import type { ChapterMode } from "@/authoring/wizard/chapters/chapterMode";
import { ChapterDetailsTab } from "@/authoring/wizard/chapters/panels/ChapterDetailsTab";
import { ChapterExercisesTab } from "@/authoring/wizard/chapters/panels/ChapterExercisesTab";
import { ChapterMaterialsTab } from "@/authoring/wizard/chapters/panels/ChapterMaterialsTab";
import { ChapterSummariesTab } from "@/authoring/wizard/chapters/panels/ChapterSummariesTab";
import { Card } from "@/frame/controls/Card";
import { Accordion } from "@/resources/Accordion";
import { ChapterTabList } from "./ChapterTabList";
import {
  type ChapterTab,
  chapterPanelId,
  chapterTabId,
  chapterTabOrder,
  tabBeside,
} from "./chapterTabs";

const PANELS = {
  details: ChapterDetailsTab,
  materials: ChapterMaterialsTab,
  exercises: ChapterExercisesTab,
  review: ChapterSummariesTab,
};

interface ChapterCardProps {
  chapterIndex: number;
  mode: ChapterMode;
  activeTab: ChapterTab;
  onTabChange: (tab: ChapterTab) => void;
  /** Absent while the chapter cannot be removed. */
  onRemove?: () => void;
}

export function ChapterCard(props: ChapterCardProps) {
  const { chapterIndex, mode, activeTab, onRemove } = props;
  const [isExpanded, setExpanded] = useState(true);
  const tabs = chapterTabOrder.filter((tab) => tab !== "exercises" || mode === "newCourse");
  const Panel = PANELS[activeTab];

  // The tab takes the focus also after a panel's own button, which goes away with its panel.
  function goTo(tab: ChapterTab) {
    flushSync(() => {
      setExpanded(true);
      props.onTabChange(tab);
    });
    document.getElementById(chapterTabId(chapterIndex, tab))?.focus();
  }

  function onCardKeyDown(event: KeyboardEvent) {
    actOnChord(event, creatorShortcuts.deleteChapter, onRemove);
    if (event.key !== "Tab" || !event.ctrlKey) return;
    event.preventDefault();
    goTo(tabBeside(tabs, activeTab, event.shiftKey ? -1 : 1));
  }

  function onBodyKeyDown(event: KeyboardEvent) {
    const { addExercise, changeSequence } = creatorShortcuts;
    pressOnChord(event, addExercise, `#${addQuestionButtonId(chapterIndex)}`);
    pressOnChord(event, changeSequence, `#${changeSequenceButtonId(chapterIndex)}`);
  }

  const body = (
    // biome-ignore lint/a11y/noStaticElementInteractions: it hears the keys of the controls inside
    <div className={layout.stack} onKeyDown={onBodyKeyDown}>
      <ChapterTabList {...{ chapterIndex, tabs, activeTab }} onSelect={goTo} />
      <div
        role="tabpanel"
        id={chapterPanelId(chapterIndex)}
        aria-labelledby={chapterTabId(chapterIndex, activeTab)}
        className={layout.stack}
      >
        <Panel chapterIndex={chapterIndex} mode={mode} goTo={goTo} />
      </div>
    </div>
  );

  if (mode !== "newCourse") {
    return (
      <Card onKeyDown={onCardKeyDown}>
        <h3 className="sr-only">Chapter {chapterIndex + 1}</h3>
        {body}
      </Card>
    );
  }
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: it hears the keys of the controls inside
    <div onKeyDown={onCardKeyDown}>
      <Accordion
        title={`Chapter ${chapterIndex + 1}`}
        titleHeadingLevel={3}
        expanded={isExpanded}
        onExpandedChange={setExpanded}
        actions={
          onRemove && (
            <RemoveButton
              aria-label={`Remove chapter ${chapterIndex + 1}`}
              shortcutTooltip={shortcutTooltipText(
                "Remove chapter",
                creatorShortcuts.deleteChapter,
              )}
              onClick={onRemove}
            />
          )
        }
      >
        {body}
      </Accordion>
    </div>
  );
}
