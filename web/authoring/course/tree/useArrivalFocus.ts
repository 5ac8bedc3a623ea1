import { useEffect } from "react";
import { useLocation } from "react-router";
import { afterNextPaint } from "@/frame/focus/afterPaint";
import { focusTopBarHeading } from "@/frame/focus/pageFocus";
import { findCreatorContentTarget, focusAndReveal } from "./contentArea";
import type { CreatorTreeFocusTarget } from "./treeNodes";

/** The navigation state with which a screen asks for an item of the next page to be focused. */
export const treeFocusState = ({ kind, id }: CreatorTreeFocusTarget) => ({
  creatorTreeFocus: { kind, id },
});

export function useTreeFocusTarget(): CreatorTreeFocusTarget | undefined {
  const target = useLocation().state?.creatorTreeFocus;
  return typeof target?.id === "string" ? target : undefined;
}

/** Focuses the item that the navigation state asks for, once for each navigation. */
export function useArrivalFocus(): void {
  const target = useTreeFocusTarget();

  useEffect(() => {
    if (!target) return;
    return afterNextPaint(() => {
      const element = findCreatorContentTarget(target);
      if (element) focusAndReveal(element);
      else focusTopBarHeading();
    });
  }, [target]);
}
