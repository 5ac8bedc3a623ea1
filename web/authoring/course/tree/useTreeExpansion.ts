import { useEffect, useState } from "react";
import type { OverviewModule } from "@/authoring/course/courseOutline";
import { readJson, sessionStore } from "@/data/browser/browserStorage";
import { findNode, treeNodes } from "./treeNodes";

export interface TreeExpansion {
  expandedIds: ReadonlySet<string>;
  toggle: (id: string) => void;
  expand: (ids: string[]) => void;
}

function useExpansion(initialIds: () => string[]): TreeExpansion {
  const [expandedIds, setExpandedIds] = useState(() => new Set(initialIds()));
  return {
    expandedIds,
    expand: (ids) => setExpandedIds((held) => new Set([...held, ...ids])),
    toggle: (id) =>
      setExpandedIds((held) => {
        const next = new Set(held);
        return next.delete(id) ? next : next.add(id);
      }),
  };
}

const firstId = (items: { id: string }[]) => items.slice(0, 1).map(({ id }) => id);

/** The overview starts with its first module and every first sub-module open, and stores nothing. */
export function useOverviewExpansion(modules: OverviewModule[]): TreeExpansion {
  return useExpansion(() => [
    ...firstId(modules),
    ...modules.flatMap(({ subModules }) => firstId(subModules)),
  ]);
}

/** The chapter page remembers what was open for the session, and opens the way to its chapter. */
export function useStoredExpansion(courseId: string, modules: OverviewModule[], chapterId: string) {
  const storageKey = `creator.sidebar.expanded.${courseId}`;
  const expansion = useExpansion(() => {
    const stored = readJson(sessionStore, storageKey);
    return Array.isArray(stored) && stored.length > 0 ? stored : firstId(modules);
  });

  const [revealedId, setRevealedId] = useState<string>();
  if (revealedId !== chapterId) {
    setRevealedId(chapterId);
    expansion.expand(findNode(treeNodes(modules), chapterId)?.ancestorIds ?? []);
  }

  useEffect(() => {
    sessionStore.write(storageKey, JSON.stringify([...expansion.expandedIds]));
  }, [storageKey, expansion.expandedIds]);

  return expansion;
}
