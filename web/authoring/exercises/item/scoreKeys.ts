import type { KeyboardEvent } from "react";
import { matchesCreatorChord } from "@/authoring/shortcuts/creatorChord";
import { creatorShortcuts } from "@/authoring/shortcuts/creatorShortcuts";
import { fileKindOfChord } from "@/authoring/shortcuts/editorChords";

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

/** Keeps the score a whole number without a leading zero, and lets the card's chords through. */
export function refuseNonScoreKey(event: KeyboardEvent<HTMLInputElement>) {
  const digits = event.currentTarget.value === "" ? /^[1-9]$/ : /^\d$/;
  const isAllowed =
    EDITING_KEYS.includes(event.key) ||
    digits.test(event.key) ||
    fileKindOfChord(event) ||
    matchesCreatorChord(event, creatorShortcuts.deleteExercise);
  if (!isAllowed) event.preventDefault();
}
