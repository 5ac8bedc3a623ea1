import type { ModuleKind } from "@/state/course/navigation/focusIntents";
import {
  type ModuleOutline,
  modulePathToChapter,
  modulePathToModule,
} from "@/state/course/structure/chapterOrder";

/** A module or a chapter, which both the tree and the hierarchy view show. */
export interface StructureTarget {
  kind: ModuleKind | "chapter";
  id: string;
}

export const TREE_PANEL_ID = "course-structure-panel";
export const CONTENT_PANE_ID = "course-right-container";
export const HIERARCHY_VIEW_ID = "course-hierarchy-panel";

const NAMES = {
  rootModule: {
    key: "root:",
    treeAttribute: "data-course-structure-module-id",
    statusId: "course-structure-status-mod-",
    blockId: "course-module-",
  },
  submodule: {
    key: "sub:",
    treeAttribute: "data-course-structure-submodule-id",
    statusId: "course-structure-status-sub-",
    blockId: "course-hierarchy-submodule-",
  },
  chapter: {
    key: "ch:",
    treeAttribute: "data-course-structure-chapter-id",
    statusId: "course-structure-status-ch-",
    blockId: "course-hierarchy-chapter-",
  },
} as const;

const KINDS = ["rootModule", "submodule", "chapter"] as const;

export const keyOf = ({ kind, id }: StructureTarget) => NAMES[kind].key + id;
export const statusIdOf = ({ kind, id }: StructureTarget) => NAMES[kind].statusId + id;

export function pathOf(modules: readonly ModuleOutline[], { kind, id }: StructureTarget) {
  return kind === "chapter" ? modulePathToChapter(modules, id) : modulePathToModule(modules, id);
}

export function treeItemAttributes({ kind, id }: StructureTarget) {
  return { [NAMES[kind].treeAttribute]: id };
}

export function findTreeItem({ kind, id }: StructureTarget): HTMLElement | null {
  return document.querySelector(`[${NAMES[kind].treeAttribute}="${CSS.escape(id)}"]`);
}

export function findTreeTabStop(): HTMLElement | null {
  return document.querySelector(`#${TREE_PANEL_ID} [role="treeitem"][tabindex="0"]`);
}

export function targetOfTreeItem(item: Element): StructureTarget | null {
  for (const kind of KINDS) {
    const id = item.getAttribute(NAMES[kind].treeAttribute);
    if (id !== null) return { kind, id };
  }
  return null;
}

/** Marks a module block or a chapter row of the hierarchy view. */
export function blockAttributes({ kind, id }: StructureTarget) {
  return { id: NAMES[kind].blockId + id, "data-structure-kind": kind, tabIndex: -1 };
}

/** The element of a block that takes the focus: a module's heading, a chapter's main button. */
export function findBlockFocusTarget({ kind, id }: StructureTarget): HTMLElement | null {
  const block = document.getElementById(NAMES[kind].blockId + id);
  const selector = kind === "chapter" ? "[data-chapter-primary-action]" : "[data-focus-target]";
  return block?.querySelector<HTMLElement>(selector) ?? block;
}

/** The innermost block of the hierarchy view around an element. */
export function targetAround(element: Element): StructureTarget | null {
  const block = element.closest("[data-structure-kind]");
  const kind = KINDS.find((known) => known === block?.getAttribute("data-structure-kind"));
  return block && kind ? { kind, id: block.id.slice(NAMES[kind].blockId.length) } : null;
}
