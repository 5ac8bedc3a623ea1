import { useEffect, useEffectEvent, useRef } from "react";
import { isModalDialogOpen } from "@/frame/dialog/isModalDialogOpen";
import {
  contentArea,
  contentItemOfElement,
  findCreatorContentTarget,
  focusAndReveal,
} from "./contentArea";
import { type CreatorTreeRow, findNode } from "./treeNodes";

interface PaneSwitchOptions {
  nodes: CreatorTreeRow[];
  activeChapterId?: string;
  rovingId?: string;
  focusRow: (node: CreatorTreeRow) => void;
}

function isPaneKey(event: KeyboardEvent, focused: HTMLElement): boolean {
  if (event.key !== "F6" || event.altKey || event.ctrlKey || event.metaKey) return false;
  return !focused.matches("input, textarea") && !focused.isContentEditable && !isModalDialogOpen();
}

/** F6 moves between the tree and the editing area, each time to where the same item is. */
export function usePaneSwitch({ nodes, activeChapterId, rovingId, focusRow }: PaneSwitchOptions) {
  const leftAt = useRef(new Map<string, HTMLElement>());
  const lastFocused = useRef<HTMLElement>(undefined);

  function enterTree(from: HTMLElement) {
    const itemId = contentItemOfElement(from)?.id;
    if (itemId && from !== contentArea()) leftAt.current.set(itemId, from);
    const node = [itemId, activeChapterId, rovingId].map((id) => findNode(nodes, id)).find(Boolean);
    if (node) focusRow(node);
  }

  function enterContent(from: HTMLElement, area: HTMLElement) {
    const row = findNode(nodes, from.dataset.rowId);
    const activeChapter = findNode(nodes, activeChapterId);
    const target = [
      row && leftAt.current.get(row.id),
      row && findCreatorContentTarget(row),
      lastFocused.current,
      activeChapter && findCreatorContentTarget(activeChapter),
    ].find((element) => element && area.contains(element));
    if (target) focusAndReveal(target);
    else area.focus();
  }

  const switchPane = useEffectEvent((event: KeyboardEvent) => {
    const area = contentArea();
    const focused = document.activeElement;
    if (!area || !(focused instanceof HTMLElement) || !isPaneKey(event, focused)) return;
    event.preventDefault();
    if (area.contains(focused)) enterTree(focused);
    else enterContent(focused, area);
  });

  useEffect(() => {
    const listening = new AbortController();
    const remember = ({ target }: FocusEvent) => {
      const area = contentArea();
      if (target instanceof HTMLElement && target !== area && area?.contains(target)) {
        lastFocused.current = target;
      }
    };
    window.addEventListener("keydown", (event) => switchPane(event), { signal: listening.signal });
    document.addEventListener("focusin", remember, { signal: listening.signal });
    return () => listening.abort();
  }, []);
}
