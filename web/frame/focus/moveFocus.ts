import { focusSafely } from "@react-aria/interactions";
import { announce } from "@/frame/announcer/announce";
import { afterPaint } from "./afterPaint";

type Target = HTMLElement | null | undefined;

export function focusNow(element: Target): void {
  if (!element) return;
  element.focus({ preventScroll: true });
  if (document.activeElement !== element) focusSafely(element);
}

/** Focuses the element once the current render is on screen; the result cancels the move. */
export function focusAfterPaint(
  element: Target,
  { isCancelled }: { isCancelled?: () => boolean } = {},
): () => void {
  return afterPaint(() => {
    if (!element?.isConnected || isCancelled?.()) return;
    focusSafely(element);
    if (document.activeElement !== element) element.focus({ preventScroll: true });
  });
}

/** Moving the focus cuts speech short, so the move waits until the message has been read. */
export function announceThenFocus(message: string, element: Target): void {
  const origin = document.activeElement;
  const hasUserMoved = () => document.activeElement !== origin;
  announce(message, "assertive", () => focusAfterPaint(element, { isCancelled: hasUserMoved }));
}

/** Focuses any element: one that has no tab index gets -1 for as long as it holds the focus. */
export function focusWithTemporaryTabIndex(element: Target, { preventScroll = true } = {}): void {
  if (!element) return;
  if (!element.hasAttribute("tabindex") && element.tabIndex < 0) {
    element.tabIndex = -1;
    const release = () => {
      // Switching to another window blurs the element too, but the focus comes back to it.
      if (document.activeElement === element && !document.hasFocus()) return;
      element.removeAttribute("tabindex");
      element.removeEventListener("blur", release);
    };
    element.addEventListener("blur", release);
  }
  element.focus({ preventScroll });
}
