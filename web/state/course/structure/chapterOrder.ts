/** What the walks below need of a module, so that they serve records and display nodes alike. */
export interface ModuleOutline {
  id: string;
  chapters?: readonly { id: string }[];
  subModules?: readonly ModuleOutline[];
}

type Modules = readonly ModuleOutline[] | null | undefined;

/** Every chapter id in course order: a module's own chapters, then each sub-module in turn. */
export function chapterOrder(modules: Modules): string[] {
  return (modules ?? []).flatMap(chapterIdsOf);
}

export function chapterIdsOf(module: ModuleOutline): string[] {
  return [...(module.chapters ?? []).map(({ id }) => id), ...chapterOrder(module.subModules)];
}

export function firstChapterId(modules: Modules): string | null {
  return chapterOrder(modules)[0] ?? null;
}

export function nextChapterId(order: readonly string[], chapterId: string): string | null {
  const index = order.indexOf(chapterId);
  return index < 0 ? null : (order[index + 1] ?? null);
}

export function chapterCount(module: ModuleOutline): number {
  return (
    module.chapters?.length ||
    (module.subModules ?? []).reduce((sum, subModule) => sum + chapterCount(subModule), 0)
  );
}

export function completedChapterCount(module: ModuleOutline, completed: ReadonlySet<string>) {
  return chapterIdsOf(module).filter((id) => completed.has(id)).length;
}

function pathTo(
  modules: Modules,
  isGoal: (module: ModuleOutline) => boolean,
): ModuleOutline[] | null {
  for (const module of modules ?? []) {
    const below = isGoal(module) ? [] : pathTo(module.subModules, isGoal);
    if (below) return [module, ...below];
  }
  return null;
}

const holds = (chapterId: string) => (module: ModuleOutline) =>
  module.chapters?.some(({ id }) => id === chapterId) ?? false;

/** The chapter's position, from 1, within its own module. */
export function chapterNumber(modules: Modules, chapterId: string | undefined): number | null {
  const chapters = chapterId ? pathTo(modules, holds(chapterId))?.at(-1)?.chapters : undefined;
  return chapters ? chapters.findIndex(({ id }) => id === chapterId) + 1 : null;
}

export function modulePathToChapter(modules: Modules, chapterId: string): string[] | null {
  return pathTo(modules, holds(chapterId))?.map(({ id }) => id) ?? null;
}

export function modulePathToModule(modules: Modules, moduleId: string): string[] | null {
  return pathTo(modules, ({ id }) => id === moduleId)?.map(({ id }) => id) ?? null;
}
