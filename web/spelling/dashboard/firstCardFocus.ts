import { useEffect } from "react";
import { focusOnArrival } from "@/spelling/controls/arrivalFocus";

export const MODULE_GRID_ID = "spelling-modules";

const findFirstCard = () => document.querySelector<HTMLElement>(`#${MODULE_GRID_ID} button`);

// The course and its modules are different pages, so a request must outlive the page that made it.
let isRequested = false;

export function focusFirstCard(): void {
  findFirstCard()?.focus();
}

/** Asks the next grid of modules to put the focus on its first card. */
export function requestFirstCardFocus(): void {
  isRequested = true;
}

/** Also takes up a focus that was lost with the view before this one. */
export function useFirstCardFocus(hasCards: boolean): void {
  useEffect(() => {
    if (!hasCards) return;
    return focusOnArrival(() => {
      const isWanted = isRequested || document.activeElement === document.body;
      isRequested = false;
      return isWanted ? findFirstCard() : null;
    });
  }, [hasCards]);
}
