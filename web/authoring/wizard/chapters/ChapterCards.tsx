import { useEffect, useEffectEvent } from "react";
import { AddButton } from "@/authoring/forms/AddButton";
import { EnterExitTransition } from "@/authoring/forms/EnterExitTransition";
import layout from "@/authoring/forms/formLayout.module.css";
import { scrollToElement } from "@/authoring/forms/scrollToElement";
import { countOf } from "@/authoring/plural";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { useCreatorShortcuts } from "@/authoring/shortcuts/useCreatorShortcuts";
import { useWizardAddress } from "@/authoring/wizard/useWizardAddress";
import { afterPaint } from "@/frame/focus/afterPaint";
import { ChapterCard } from "./card/ChapterCard";
import { chapterCardId } from "./card/chapterTabs";
import type { ChapterMode } from "./chapterMode";
import type { ChapterList } from "./useChapterList";

/** Coming back from a chapter's questions, its card shows them. */
function useReturnToExercises({ cards }: ChapterList) {
  const { query, changeQuery } = useWizardAddress();
  const returnedTo = query.get("exercisesChapter");
  const returnToCard = useEffectEvent((index: number) => {
    cards[index]?.showTab("exercises");
    changeQuery({ exercisesChapter: null }, { replace: true });
    afterPaint(() => scrollToElement(document.getElementById(chapterCardId(index)), "start"));
  });
  useEffect(() => {
    if (returnedTo !== null) returnToCard(Number(returnedTo));
  }, [returnedTo]);
}

export function ChapterCards({ list, mode }: { list: ChapterList; mode: ChapterMode }) {
  const { cards, canRemove, add } = list;
  const canAdd = mode === "newCourse";
  useCreatorShortcuts([{ ...creatorShortcuts.createChapter, enabled: canAdd, handler: add }]);
  useReturnToExercises(list);
  return (
    <>
      <ul aria-label={countOf(cards.length, "chapter")} className={layout.list}>
        {cards.map(({ key, tab, transition, showTab, remove }, index) => (
          <li
            key={key}
            id={chapterCardId(index)}
            aria-label={`Chapter ${index + 1} of ${cards.length}`}
          >
            <EnterExitTransition {...transition}>
              <ChapterCard
                chapterIndex={index}
                mode={mode}
                activeTab={tab}
                onTabChange={showTab}
                onRemove={canRemove ? remove : undefined}
              />
            </EnterExitTransition>
          </li>
        ))}
      </ul>
      {canAdd && (
        <AddButton
          fullWidth
          aria-label="Add another chapter"
          shortcutTooltip={shortcutTooltipText(
            "Add Another Chapter",
            creatorShortcuts.createChapter,
          )}
          onClick={add}
        >
          Add Another Chapter
        </AddButton>
      )}
    </>
  );
}
