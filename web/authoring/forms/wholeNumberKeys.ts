import type { KeyboardEvent } from "react";
import { matchesCreatorChord } from "@/authoring/shortcuts/creatorChord";
import type { CreatorChord } from "@/authoring/shortcuts/creatorShortcuts";

const EDITING_KEYS = [
  "Backspace",
  "Delete",
  "ArrowLeft",
  "ArrowRight",
  "Tab",
  "Home",
  "End",
  "Enter",
];

/**
 * A key handler that keeps a field a whole number without a leading zero. The cards around the
 * field ignore a refused key, so their chords are let through.
 */
export function wholeNumberKeys(cardChords: CreatorChord[]) {
  return (event: KeyboardEvent<HTMLInputElement>) => {
    const digits = event.currentTarget.value === "" ? /^[1-9]$/ : /^\d$/;
    const isAdmitted =
      digits.test(event.key) ||
      EDITING_KEYS.includes(event.key) ||
      cardChords.some((chord) => matchesCreatorChord(event, chord));
    if (!isAdmitted) event.preventDefault();
  };
}
