import { cardToggle, itemCardId, stepCardId } from "@/authoring/exercises/itemPaths";
import { fieldElementId } from "@/authoring/forms/fieldFocus";
import { scrollToElement } from "@/authoring/forms/scrollToElement";
import { afterPaint } from "@/frame/focus/afterPaint";
import { focusNow } from "@/frame/focus/moveFocus";
import type { ExerciseItemError } from "./validateExerciseItems";

const CONTROL = "input, textarea, select, button";

/** A field has its final place only when the cards around it have grown to full height. */
const CARD_OPENING_MS = 250;

/** The element with that id, or the first control inside it when it is a group. */
export function firstControlOf(id: string): HTMLElement | null {
  return document.querySelector(`#${id}:is(${CONTROL}), #${id} :is(${CONTROL})`);
}

async function expandCard(cardId: string) {
  const toggle = cardToggle(cardId);
  if (toggle?.getAttribute("aria-expanded") === "false") toggle.click();
  await new Promise<void>(afterPaint);
}

/** Opens the question and the step that hold the error's field, and moves the focus to it. */
export async function focusExerciseItemField(error: ExerciseItemError, chapterIndex: number) {
  const { path, exerciseIndex, stepIndex } = error;
  await expandCard(itemCardId(chapterIndex, exerciseIndex));
  if (stepIndex !== undefined) await expandCard(stepCardId(exerciseIndex, stepIndex));
  const field = firstControlOf(fieldElementId(path));
  focusNow(field);
  setTimeout(() => scrollToElement(field, "center"), CARD_OPENING_MS);
}
