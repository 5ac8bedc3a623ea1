import { focusNow } from "@/frame/focus/moveFocus";
import { prefersReducedMotion } from "@/frame/styles/prefersReducedMotion";
import {
  findTreeItem,
  findTreeTabStop,
  type StructureTarget,
  TREE_PANEL_ID,
} from "./structureTarget";
import { whenDrawn } from "./whenDrawn";

const MAX_FRAMES = 48;

export const scrollBehavior = (): ScrollBehavior => (prefersReducedMotion() ? "auto" : "smooth");

/** Scrolls the tree alone; `scrollIntoView` would drag the page along. */
function centreInTree(item: HTMLElement) {
  const panel = document.getElementById(TREE_PANEL_ID);
  const top = item.offsetTop - ((panel?.clientHeight ?? 0) - item.offsetHeight) / 2;
  panel?.scrollTo({ top: Math.max(0, top), behavior: scrollBehavior() });
}

function focusItem(item: HTMLElement | null) {
  if (!item) return;
  focusNow(item);
  document.getElementById(TREE_PANEL_ID)?.scrollIntoView({ block: "nearest" });
  centreInTree(item);
}

export function scrollTreeTo(target: StructureTarget): () => void {
  return whenDrawn(() => findTreeItem(target), MAX_FRAMES, centreInTree);
}

/** Focuses the target's tree item once it is drawn, or else the tree's tab stop. */
export function focusInTree(target: StructureTarget | null): () => void {
  const find = () => (target ? findTreeItem(target) : findTreeTabStop());
  return whenDrawn(find, MAX_FRAMES, focusItem, () => focusItem(findTreeTabStop()));
}
