const ANSWER_INPUT =
  "[data-learner-answer-input]:not(:disabled), .shortcut-focasable:not(:disabled)";

/** How long the focus must stay away for a screen reader to read the field again. */
const VIA_PROXY_MS = 100;
const VIA_BLUR_MS = 1000;

export function findAnswerInput(container: ParentNode | null | undefined): HTMLElement | null {
  const input = container?.querySelector<HTMLElement>(ANSWER_INPUT);
  return input?.isConnected ? input : null;
}

function focusAndSelect(input: HTMLElement): void {
  if (!input.isConnected) return;
  input.focus({ preventScroll: true });
  if (input instanceof HTMLInputElement || input instanceof HTMLTextAreaElement) input.select();
}

/** Focuses an input and selects its text. One that has the focus leaves it first, to be read again. */
export function focusAnswerField(input: HTMLElement | null | undefined): void {
  if (!input) return;
  if (document.activeElement !== input) {
    requestAnimationFrame(() => focusAndSelect(input));
    return;
  }
  const field = input.closest("[data-learner-answer-field]") ?? input.parentElement;
  const proxy = field?.querySelector<HTMLElement>("[data-learner-answer-focus-proxy]");
  if (proxy) proxy.focus({ preventScroll: true });
  else input.blur();
  setTimeout(() => focusAndSelect(input), proxy ? VIA_PROXY_MS : VIA_BLUR_MS);
}
