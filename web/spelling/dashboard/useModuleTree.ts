import { useCallback } from "react";
import { fetchModulesByIds } from "@/data/courses/courseQueries";
import type { ModuleRecord } from "@/data/records/course";
import { useLocalQuery } from "@/spelling/learner/useLocalQuery";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { visibleCourseModuleIds } from "@/state/course/templateCourse";
import type { ModuleTree } from "./progressIndex";

const NO_MODULES: ModuleTree = new Map();

async function loadModuleTree(rootIds: string[]): Promise<ModuleTree> {
  const tree = new Map<string, ModuleRecord>();
  for (let pending = rootIds; pending.length > 0; ) {
    const modules = await fetchModulesByIds(pending);
    for (const module of modules) tree.set(module.id, module);
    pending = modules.flatMap((module) => module.submoduleIds ?? []).filter((id) => !tree.has(id));
  }
  return tree;
}

/** Every module of the course by its id; nothing while they are being read. */
export function useModuleTree(): ModuleTree | undefined {
  const { currentCourse } = useCourseState().courseState.context;
  const query = useCallback(
    () => loadModuleTree(visibleCourseModuleIds(currentCourse)),
    [currentCourse],
  );
  return useLocalQuery(query, NO_MODULES);
}
