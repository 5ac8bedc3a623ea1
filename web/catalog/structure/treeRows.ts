import type { StructureNode } from "@/state/course/structure/structureNodes";
import { type ExpansionState, expandPath, isOpen } from "./expansion";
import type { StructureTarget } from "./structureTarget";

export interface TreeRow extends StructureTarget {
  title: string;
  /** The modules above it, from the root down. */
  ancestorIds: string[];
  /** From 1, among the siblings of its kind. */
  position: number;
  siblingCount: number;
  module?: StructureNode;
  /** Undefined for a row without children. */
  isExpanded?: boolean;
}

export function visibleRows(
  modules: readonly StructureNode[],
  expansion: ExpansionState,
  ancestorIds: string[] = [],
): TreeRow[] {
  return modules.flatMap((module, index) => {
    const { id, title, subModules = [], chapters = [] } = module;
    const hasChildren = subModules.length + chapters.length > 0;
    const row: TreeRow = {
      kind: ancestorIds.length === 0 ? "rootModule" : "submodule",
      id,
      title,
      ancestorIds,
      position: index + 1,
      siblingCount: modules.length,
      module,
      isExpanded: hasChildren ? isOpen(expansion, id, ancestorIds.at(-1)) : undefined,
    };
    if (!row.isExpanded) return row;

    const path = [...ancestorIds, id];
    const chapterRows = chapters.map(
      (chapter, chapterIndex): TreeRow => ({
        kind: "chapter",
        id: chapter.id,
        title: chapter.title,
        ancestorIds: path,
        position: chapterIndex + 1,
        siblingCount: chapters.length,
      }),
    );
    return [row, ...visibleRows(subModules, expansion, path), ...chapterRows];
  });
}

/** Opening or closing a module forgets everything that was open beside and below it. */
export function toggled({ id, ancestorIds, isExpanded }: TreeRow): ExpansionState {
  return expandPath(isExpanded ? ancestorIds : [...ancestorIds, id]);
}
