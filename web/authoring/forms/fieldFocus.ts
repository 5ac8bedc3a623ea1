import { focusNow } from "@/frame/focus/moveFocus";
import { scrollToElement } from "./scrollToElement";

const RETRY_MS = 50;
const NEW_CARD_DELAY_MS = 150;

type FindElement = () => HTMLElement | null | undefined;

export const fieldElementId = (path: string) => `field-${path.replaceAll(".", "-")}`;

function tryFocus(find: FindElement, block: ScrollLogicalPosition): boolean {
  const element = find();
  if (!element) return false;
  scrollToElement(element, block);
  focusNow(element);
  return document.activeElement === element;
}

/** Waits for the errors to be drawn, and tries once more when the field is not there yet. */
function focusWithRetry(find: FindElement, block: ScrollLogicalPosition, delay: number) {
  setTimeout(() => {
    if (!tryFocus(find, block)) setTimeout(() => tryFocus(find, block), RETRY_MS);
  }, delay);
}

export function focusFirstInvalidField(form: HTMLElement | null, path: string) {
  const find = () =>
    form?.querySelector<HTMLElement>(`[data-form-field="${path}"], #${fieldElementId(path)}`);
  focusWithRetry(find, "center", 0);
}

/** The field may be on a tab that is only now being shown; failing that, its card's first one. */
export function focusChapterField(path: string, chapterIndex: number) {
  const find = () =>
    document.getElementById(fieldElementId(path)) ??
    document.querySelector<HTMLElement>(`#chapter-${chapterIndex} :is(input, textarea, select)`);
  focusWithRetry(find, "nearest", RETRY_MS);
}

/** Focuses the first input of a card that was just added, once it has come in. */
export function focusNewCard(cardId: string, input = 'input:not([type="radio"], [type="hidden"])') {
  const find = () => document.querySelector<HTMLElement>(`#${cardId} ${input}`);
  setTimeout(() => tryFocus(find, "center"), NEW_CARD_DELAY_MS);
}
