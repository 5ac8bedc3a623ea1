import { focusWithTemporaryTabIndex } from "./moveFocus";

export const SKIP_LINK_ID = "skip-to-main-content";
export const MAIN_REGION_ID = "main-content";
export const CONTENT_ID = "content";

export function focusSkipLink(): boolean {
  const link = document.getElementById(SKIP_LINK_ID);
  link?.focus({ preventScroll: true });
  return link !== null;
}

/** Focuses the first heading of the page's content, or the nearest thing to it that exists. */
export function focusPageHeading(): boolean {
  const content = document.getElementById(CONTENT_ID);
  const target = content
    ? (content.querySelector<HTMLElement>("h1, h2, h3, h4, [role='heading']") ?? content)
    : document.querySelector<HTMLElement>(`main#${MAIN_REGION_ID} h1`);
  focusWithTemporaryTabIndex(target);
  return target !== null || focusSkipLink();
}

/** Focuses the title in the top bar, which is the element just before the content. */
export function focusTopBarHeading(): boolean {
  const heading = document.getElementById(CONTENT_ID)?.previousElementSibling?.querySelector("h1");
  focusWithTemporaryTabIndex(heading);
  return Boolean(heading);
}
