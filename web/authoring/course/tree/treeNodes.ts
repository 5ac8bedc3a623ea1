import {
  allChaptersOf,
  compactDuration,
  type OverviewModule,
  storedDuration,
} from "@/authoring/course/courseOutline";
import { countOf } from "@/authoring/plural";
import { subModuleLetter } from "@/authoring/wizard/modules/moduleStructure";
import type { PayloadChapter } from "@/data/records/coursePayload";

export interface CreatorTreeFocusTarget {
  kind: "module" | "submodule" | "chapter";
  id: string;
}

export interface CreatorTreeRow extends CreatorTreeFocusTarget {
  title: string;
  /** The small line under the title. */
  detail?: string;
  spokenName: string;
  /** Outermost first. */
  ancestorIds: string[];
  children: CreatorTreeRow[];
}

function chapterNodes(chapters: PayloadChapter[], ancestorIds: string[]): CreatorTreeRow[] {
  return chapters.map((chapter, index) => {
    const { id, title } = chapter;
    const duration = storedDuration(chapter);
    const spokenName = `Chapter ${index + 1}: ${title}${duration ? `, ${duration}` : ""}`;
    const detail = duration && compactDuration(duration);
    return { kind: "chapter", id, title, detail, spokenName, ancestorIds, children: [] };
  });
}

function groupTexts(title: string, chapters: unknown[], prefix = "") {
  const detail = countOf(chapters.length, "chapter");
  return { title, detail, spokenName: `${prefix}${title}, ${detail}` };
}

export function treeNodes(modules: OverviewModule[]): CreatorTreeRow[] {
  return modules.map((module, moduleIndex) => {
    const subModules = module.subModules.map(
      ({ id, title, chapters }, index): CreatorTreeRow => ({
        kind: "submodule",
        id,
        ...groupTexts(title, chapters, `Sub-module ${moduleIndex + 1}${subModuleLetter(index)}: `),
        ancestorIds: [module.id],
        children: chapterNodes(chapters, [module.id, id]),
      }),
    );
    return {
      kind: "module",
      id: module.id,
      ...groupTexts(module.title, allChaptersOf(module)),
      ancestorIds: [],
      children: [...chapterNodes(module.chapters, [module.id]), ...subModules],
    };
  });
}

const flatten = (nodes: CreatorTreeRow[]): CreatorTreeRow[] =>
  nodes.flatMap((node) => [node, ...flatten(node.children)]);

export const findNode = (nodes: CreatorTreeRow[], id: string | undefined) =>
  flatten(nodes).find((node) => node.id === id);

/** The rows on screen, from top to bottom. */
export const visibleRows = (nodes: CreatorTreeRow[], expandedIds: ReadonlySet<string>) =>
  flatten(nodes).filter(({ ancestorIds }) => ancestorIds.every((id) => expandedIds.has(id)));
