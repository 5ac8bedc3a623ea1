import { useCallback } from "react";
import { fetchModulesByIds } from "@/data/courses/courseQueries";
import { type ModuleRecord, SELF_EVALUATION_MODULE_ID } from "@/data/records/course";
import type { ProgressStats } from "@/data/records/progress";
import { useLocalQuery } from "./useLocalQuery";

const NONE: ModuleRecord[] = [];

/** The modules that these statistics cover, without the self-evaluation. */
export function useModulesWithStats(stats: ProgressStats | undefined): ModuleRecord[] {
  // As text, so that a change of the figures alone reads nothing again.
  const ids = JSON.stringify(
    Object.keys(stats?.modules ?? {}).filter(
      (id) => id.toLowerCase() !== SELF_EVALUATION_MODULE_ID,
    ),
  );
  const query = useCallback(() => fetchModulesByIds(JSON.parse(ids)), [ids]);
  return useLocalQuery(query, NONE) ?? NONE;
}

/** Depth first from `rootIds`, through the given modules only. */
export function reachableModules(
  rootIds: readonly string[],
  modules: readonly ModuleRecord[],
): ModuleRecord[] {
  return rootIds.flatMap((id) => {
    const module = modules.find((candidate) => candidate.id === id);
    return module ? [module, ...reachableModules(module.submoduleIds ?? [], modules)] : [];
  });
}
