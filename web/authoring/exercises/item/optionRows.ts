import { fieldElementId } from "@/authoring/forms/fieldFocus";
import { focusSoon } from "@/authoring/forms/removalFocus";

export const MIN_OPTIONS = 2;

export function focusOptionText(optionsPath: string, index: number) {
  focusSoon(() => document.getElementById(fieldElementId(`${optionsPath}.${index}.text`)));
}

/** The pressed button may be gone, so the focus goes to the option before the removed one. */
export function focusOptionAfterRemoval(optionsPath: string, removedIndex: number) {
  focusOptionText(optionsPath, Math.max(removedIndex - 1, 0));
}
