import { useEffect, useState } from "react";
import { type UseFormReturn, useFieldArray } from "react-hook-form";
import { focusNewCard } from "@/authoring/forms/fieldFocus";
import { focusIndexAfterRemoval, focusSoon } from "@/authoring/forms/removalFocus";
import { useCardTransitions } from "@/authoring/forms/useCardTransitions";
import { countOf } from "@/authoring/plural";
import type { ChapterFormValue, ChaptersForm } from "@/exercise/editor/chaptersForm";
import { announce } from "@/frame/announcer/announce";
import { type ChapterTab, chapterCardId, chapterTabOrder, tabBeside } from "./card/chapterTabs";

export const chapterCountText = (count: number) => `${countOf(count, "chapter")} added`;

/** The form's chapters and the tab that each card is on, which outlives the sub-views. */
export function useChapterList(
  { control, getValues }: UseFormReturn<ChaptersForm>,
  newChapter: () => ChapterFormValue,
) {
  const { fields, append, remove } = useFieldArray({ control, name: "chapters", keyName: "key" });
  const { canRemove, enter, leave, transitionOf } = useCardTransitions(fields.length);
  const [tabs, setTabs] = useState<Record<string, ChapterTab>>({});
  const [lastActiveId, setLastActiveId] = useState<string>();

  useEffect(() => announce(chapterCountText(fields.length)), [fields.length]);

  function add() {
    const chapter = newChapter();
    append(chapter, { shouldFocus: false });
    enter(chapter.id);
    announce(`Chapter ${fields.length + 1} added`);
    focusNewCard(chapterCardId(fields.length));
  }

  function takeOut(id: string) {
    const ids = getValues("chapters").map((chapter) => chapter.id);
    remove(ids.indexOf(id));
    const next = focusIndexAfterRemoval(ids.indexOf(id), ids.length - 1) ?? 0;
    focusSoon(() => document.querySelector(`#${chapterCardId(next)} button[aria-expanded]`));
  }

  const cards = fields.map(({ key, id }, index) => ({
    key,
    id,
    tab: tabs[id] ?? "details",
    transition: transitionOf(id, () => takeOut(id)),
    showTab(tab: ChapterTab) {
      setTabs((others) => ({ ...others, [id]: tab }));
      setLastActiveId(id);
    },
    remove() {
      if (leave(id)) announce(`Chapter ${index + 1} removed`);
    },
  }));

  const lastActive = cards.find(({ id, tab }) => id === lastActiveId && tab !== "details");
  /** Moves the card whose tab changed last one tab back; absent when that is on its first tab. */
  const showPreviousTab =
    lastActive && (() => lastActive.showTab(tabBeside(chapterTabOrder, lastActive.tab, -1)));

  return { cards, canRemove, add, showPreviousTab };
}

export type ChapterList = ReturnType<typeof useChapterList>;
