import { afterPaint } from "@/frame/focus/afterPaint";
import { focusNow } from "@/frame/focus/moveFocus";

/** Looked up when it is needed, because each question brings a card of its own. */
export function findQuestionCard(): HTMLElement | null {
  return document.querySelector<HTMLElement>("[data-question-focus]");
}

/** Focuses the card once what was just rendered is on screen; the result cancels the move. */
export function focusQuestionCard(): () => void {
  return afterPaint(() => focusNow(findQuestionCard()));
}

export function revealQuestionCard(): () => void {
  findQuestionCard()?.scrollIntoView({ behavior: "smooth", block: "start" });
  return focusQuestionCard();
}

/** For a notice that held the focus and is being removed. */
export function restoreQuestionFocus(): void {
  focusNow(findQuestionCard());
}

/** Gives the card the focus when the control that held it has gone or can no longer be used. */
export function rescueQuestionFocus(): () => void {
  return afterPaint(() => {
    const focused = document.activeElement;
    if (!focused || focused.matches("body, :disabled")) focusNow(findQuestionCard());
  });
}
