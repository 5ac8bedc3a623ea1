import { useEffect } from "react";
import { useLocation } from "react-router";
import { exerciseEditButtonId } from "@/authoring/course/cards/ExerciseSummaryCard";
import type { ChapterPageState } from "@/authoring/course/navigationState";
import { useTreeFocusTarget } from "@/authoring/course/tree/useArrivalFocus";
import { afterNextPaint } from "@/frame/focus/afterPaint";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";

export const ADD_EXERCISE_ID = "add-new-exercise";

function focusBesideDeleted(exerciseId: string | null) {
  const neighbour =
    exerciseId === null ? null : document.getElementById(exerciseEditButtonId(exerciseId));
  const target =
    neighbour ??
    document.querySelector<HTMLElement>("[data-exercise-edit]") ??
    document.getElementById(ADD_EXERCISE_ID);
  target?.focus();
}

/** Places the focus on arrival, unless the tree does. The sequence view places its own. */
export function useChapterPageFocus(isSequenceOpen: boolean): void {
  const location = useLocation();
  const { exerciseDeleteFocus }: ChapterPageState = location.state ?? {};
  const treeTarget = useTreeFocusTarget();

  usePageHeadingFocus(!isSequenceOpen && !exerciseDeleteFocus && !treeTarget, location.key);

  useEffect(() => {
    if (isSequenceOpen || !exerciseDeleteFocus) return;
    return afterNextPaint(() => focusBesideDeleted(exerciseDeleteFocus.exerciseId));
  }, [isSequenceOpen, exerciseDeleteFocus]);
}
