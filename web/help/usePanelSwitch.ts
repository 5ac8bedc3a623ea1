import { useRef } from "react";
import { useKeyboardShortcuts } from "@/frame/shortcuts/useKeyboardShortcuts";
import { CONTENT_PANEL_ID, TREE_PANEL_ID, treeRowId } from "./elementIds";
import { focusSection } from "./panel/focusSection";

/** F6 moves between the topics and the content, and returns to where the reader was. */
export function usePanelSwitch(selectedId: string): void {
  const lastContentId = useRef("");

  function handler() {
    const tree = document.getElementById(TREE_PANEL_ID);
    const content = document.getElementById(CONTENT_PANEL_ID);
    const focused = document.activeElement;
    if (!tree || !content) return;
    const rovingRow = tree.querySelector<HTMLElement>('[role="treeitem"][tabindex="0"]');

    if (content.contains(focused)) {
      if (focused?.id) lastContentId.current = focused.id;
      (document.getElementById(treeRowId(selectedId)) ?? rovingRow ?? tree).focus();
    } else if (tree.contains(focused)) {
      const last = document.getElementById(lastContentId.current);
      if (last && content.contains(last)) last.focus();
      else focusSection(selectedId);
    } else {
      (rovingRow ?? tree).focus();
    }
  }

  useKeyboardShortcuts([false, true].map((shift) => ({ key: "F6", alt: false, shift, handler })));
}
