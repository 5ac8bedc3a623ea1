import { scrollToElement } from "@/authoring/forms/scrollToElement";
import { focusWithTemporaryTabIndex } from "@/frame/focus/moveFocus";
import type { CreatorTreeFocusTarget } from "./treeNodes";

// The editing area beside the tree marks the items that it shows, and the tree finds them by that.

export const CONTENT_AREA_ID = "creator-content-area";

const FOCUS_ATTRIBUTE = "data-creator-content-focus";
const INNERMOST_FIRST = ["chapter", "submodule", "module"] as const;

const attributeOf = (kind: CreatorTreeFocusTarget["kind"]) => `data-creator-content-${kind}-id`;

export const contentItemMark = (kind: CreatorTreeFocusTarget["kind"], id: string) => ({
  [attributeOf(kind)]: id,
});

/** Marks what takes the focus for its item: the item's heading or its main button. */
export const contentFocusMark = { [FOCUS_ATTRIBUTE]: true };

export const contentArea = () => document.getElementById(CONTENT_AREA_ID);

export function findCreatorContentTarget({
  kind,
  id,
}: CreatorTreeFocusTarget): HTMLElement | undefined {
  const area = contentArea();
  if (!area) return undefined;
  const attribute = attributeOf(kind);
  const item = [area, ...area.querySelectorAll<HTMLElement>(`[${attribute}]`)].find(
    (element) => element.getAttribute(attribute) === id,
  );
  return item?.querySelector<HTMLElement>(`[${FOCUS_ATTRIBUTE}]`) ?? item;
}

/** The item that encloses the element most closely. */
export function contentItemOfElement(element: Element): CreatorTreeFocusTarget | undefined {
  for (const kind of INNERMOST_FIRST) {
    const id = element.closest(`[${attributeOf(kind)}]`)?.getAttribute(attributeOf(kind));
    if (id) return { kind, id };
  }
  return undefined;
}

export function focusAndReveal(element: HTMLElement): void {
  focusWithTemporaryTabIndex(element);
  scrollToElement(element, "center");
}
