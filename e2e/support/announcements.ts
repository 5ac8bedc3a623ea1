import { expect } from "@playwright/test";

/** Runs in the page: reports each new text of a live region, as a screen reader would speak it. */
export function watchLiveRegions(): void {
  const LIVE = '[aria-live="polite"], [aria-live="assertive"], [role="alert"], [role="status"]';
  const lastTexts = new WeakMap<Element, string>();
  new MutationObserver(() => {
    for (const region of document.querySelectorAll(LIVE)) {
      const text = region.textContent?.trim() ?? "";
      const isMuted = region.closest('[aria-hidden="true"], [inert], [aria-live="off"]') !== null;
      if (text && !isMuted && text !== lastTexts.get(region)) {
        Reflect.get(window, "reportSpeech")(text);
      }
      lastTexts.set(region, text);
    }
  }).observe(document, { childList: true, characterData: true, subtree: true });
}

export function includesOrMatches(text: string, wanted: string | RegExp): boolean {
  return typeof wanted === "string" ? text.includes(wanted) : wanted.test(text);
}

/** What the live regions of one page have said. */
export class Announcements {
  readonly spoken: string[] = [];
  private readonly heard = new Set<number>();

  async hears(words: string | RegExp): Promise<void> {
    const find = () =>
      this.spoken.findIndex((text, i) => !this.heard.has(i) && includesOrMatches(text, words));
    await expect
      .poll(() => (find() >= 0 ? words : this.spoken.slice(-12)), { intervals: [50] })
      .toBe(words);
    this.heard.add(find());
  }
}
