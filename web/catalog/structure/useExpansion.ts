import { useEffect, useState } from "react";
import { modulePathToChapter } from "@/state/course/structure/chapterOrder";
import type { StructureNode } from "@/state/course/structure/structureNodes";
import { expandPath, loadExpansion, mergePath, saveExpansion } from "./expansion";
import { pathOf, type StructureTarget } from "./structureTarget";

/** Which branches of the tree are open: the path to the selected chapter, or else as last left. */
export function useExpansion(courseId: string, modules: StructureNode[], chapterId?: string) {
  const [expansion, setExpansion] = useState(() => loadExpansion(courseId));

  useEffect(() => {
    const path = chapterId && modulePathToChapter(modules, chapterId);
    if (path) setExpansion(expandPath(path));
  }, [modules, chapterId]);

  useEffect(() => saveExpansion(courseId, expansion), [courseId, expansion]);

  function openPathTo(target: StructureTarget) {
    const path = pathOf(modules, target);
    if (path) setExpansion((state) => mergePath(state, path));
  }

  return { expansion, setExpansion, openPathTo };
}
