import { type KeyboardEvent, useRef, useState } from "react";
import { flushSync } from "react-dom";
import { useNavigate } from "react-router";
import { chapterEditorPath, courseOverviewPath } from "@/authoring/paths";
import { announce } from "@/frame/announcer/announce";
import { findCreatorContentTarget, focusAndReveal } from "./contentArea";
import { treeCommand } from "./treeKeys";
import { type CreatorTreeRow, visibleRows } from "./treeNodes";
import { treeFocusState, useArrivalFocus } from "./useArrivalFocus";
import { usePaneSwitch } from "./usePaneSwitch";
import type { TreeExpansion } from "./useTreeExpansion";

const INSTRUCTIONS =
  "Course structure tree. Use Up and Down Arrow to move. Use Right Arrow to expand and Left Arrow to collapse. Press Space to expand or collapse a module or sub-module. Press Enter to go to the module, sub-module or chapter in the editing area, opening it for editing if needed. Press F6 to move between the tree and the editing area.";

interface CourseTreeOptions {
  courseId: string;
  nodes: CreatorTreeRow[];
  expansion: TreeExpansion;
  activeChapterId?: string;
}

export type CourseTree = ReturnType<typeof useCourseTree>;

export function useCourseTree({ courseId, nodes, expansion, activeChapterId }: CourseTreeOptions) {
  const navigate = useNavigate();
  const ref = useRef<HTMLDivElement>(null);
  const isExplained = useRef(false);
  const [focus, setFocus] = useState<{ rowId?: string; isInside: boolean }>({ isInside: false });
  const { expandedIds } = expansion;
  const rows = visibleRows(nodes, expandedIds);
  const shown = (id?: string) => rows.find((row) => row.id === id);
  // The one row in the tab order. Coming from outside, that is the chapter being edited.
  const entry = focus.isInside ? undefined : shown(activeChapterId);
  const rovingId = (entry ?? shown(focus.rowId) ?? rows[0])?.id;

  function focusShownRow(id?: string) {
    const buttons = ref.current?.querySelectorAll<HTMLElement>("[data-row-id]") ?? [];
    [...buttons].find((button) => button.dataset.rowId === id)?.focus();
  }

  function focusRow({ id, ancestorIds }: CreatorTreeRow) {
    flushSync(() => expansion.expand(ancestorIds));
    focusShownRow(id);
  }

  function goTo(node: CreatorTreeRow) {
    const target = findCreatorContentTarget(node);
    if (target) return focusAndReveal(target);
    const path =
      node.kind === "chapter" ? chapterEditorPath(courseId, node.id) : courseOverviewPath(courseId);
    void navigate(path, { state: treeFocusState(node) });
  }

  usePaneSwitch({ nodes, activeChapterId, rovingId, focusRow });
  useArrivalFocus();

  const rowHandlers = (row: CreatorTreeRow) => ({
    onClick() {
      if (row.kind === "chapter") void navigate(chapterEditorPath(courseId, row.id));
      else expansion.toggle(row.id);
    },
    onKeyDown(event: KeyboardEvent) {
      const command = treeCommand(event.key, row, rows, expandedIds);
      if (!command) return;
      event.preventDefault();
      if (command.type === "focus") focusShownRow(command.id);
      else if (command.type === "toggle") expansion.toggle(row.id);
      else goTo(row);
    },
    onFocus() {
      setFocus({ rowId: row.id, isInside: true });
      if (!isExplained.current) announce(INSTRUCTIONS);
      isExplained.current = true;
    },
    onBlur: () => setFocus({ rowId: row.id, isInside: false }),
  });

  return { ref, expandedIds, activeChapterId, rovingId, rowHandlers };
}
