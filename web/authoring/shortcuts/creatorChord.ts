import type { KeyboardEvent } from "react";
import { isEditableTarget } from "@/frame/shortcuts/isEditableTarget";
import type { CreatorChord } from "./creatorShortcuts";

export function matchesCreatorChord(event: KeyboardEvent, chord: CreatorChord): boolean {
  if (event.defaultPrevented || event.repeat || event.nativeEvent.isComposing) return false;
  const modifiersMatch =
    event.altKey && !event.ctrlKey && !event.metaKey && event.shiftKey === Boolean(chord.shift);
  const keyMatches = event.key.toLowerCase() === chord.key || event.code === chord.code;
  return modifiersMatch && keyMatches && (chord.allowInEditable || !isEditableTarget(event.target));
}

/** For a card's key handler: runs the action on its chord, and keeps enclosing cards from acting. */
export function actOnChord(event: KeyboardEvent, chord: CreatorChord, action?: () => void) {
  if (!action || !matchesCreatorChord(event, chord)) return;
  event.preventDefault();
  action();
}

/** Presses the button inside the handler's element, when it is there and enabled. */
export function pressOnChord(event: KeyboardEvent, chord: CreatorChord, selector: string) {
  if (!matchesCreatorChord(event, chord)) return;
  const button = event.currentTarget.querySelector<HTMLButtonElement>(selector);
  if (button && !button.disabled) actOnChord(event, chord, () => button.click());
}

/** Whether the focus lies inside an element that carries the attribute. */
export const isFocusWithin = (attribute: string) =>
  Boolean(document.activeElement?.closest(`[${attribute}]`));
