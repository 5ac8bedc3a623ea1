import { useRef } from "react";
import { focusNow } from "@/frame/focus/moveFocus";
import { useKeyboardShortcuts } from "@/frame/shortcuts/useKeyboardShortcuts";
import {
  CONTENT_PANE_ID,
  HIERARCHY_VIEW_ID,
  type StructureTarget,
  TREE_PANEL_ID,
  targetAround,
  targetOfTreeItem,
} from "./structureTarget";
import { focusInTree } from "./treeFocus";

interface PaneSwitch {
  selectedChapter: StructureTarget | null;
  openPathTo(target: StructureTarget): void;
  /** Absent on a page without the hierarchy view. */
  focusInView?(target: StructureTarget): void;
}

/** F6 moves the focus between the structure tree and the content, and back to where it was. */
export function usePaneSwitch({ selectedChapter, openPathTo, focusInView }: PaneSwitch): void {
  const left = useRef<{ element: HTMLElement; target: StructureTarget | null }>(null);

  function toTree(element: HTMLElement) {
    left.current = { element, target: targetAround(element) };
    const target = left.current.target ?? selectedChapter;
    if (target) openPathTo(target);
    focusInTree(target);
  }

  function toContent(fallback: StructureTarget | null) {
    const target = left.current?.target ?? fallback;
    if (target && focusInView) return focusInView(target);
    focusNow(
      document.getElementById(HIERARCHY_VIEW_ID) ?? document.getElementById(CONTENT_PANE_ID),
    );
  }

  function handler() {
    const focused = document.activeElement;
    if (!(focused instanceof HTMLElement)) return;
    if (focused.closest(`#${CONTENT_PANE_ID}`)) toTree(focused);
    else if (!focused.closest(`#${TREE_PANEL_ID}`)) toContent(selectedChapter);
    else if (left.current?.element.isConnected) left.current.element.focus();
    else toContent(targetOfTreeItem(focused));
  }

  useKeyboardShortcuts(
    [false, true].map((shift) => ({ key: "F6", alt: false, shift, pausedByDialog: true, handler })),
  );
}
