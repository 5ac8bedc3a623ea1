import type { ModuleRecord } from "@/data/records/course";
import { shuffled } from "@/spelling/shuffled";

const MAX_RELATED = 18;
const MAX_OTHERS = 6;

/** The levels beside those of the recent chapters, then a few others, each group in random order. */
export function suggestedLevels(reachable: ModuleRecord[], recentChapterIds: string[]) {
  const levels = reachable.filter(({ chapterIds }) => chapterIds?.length);
  const recent = levels.filter(({ chapterIds }) =>
    chapterIds?.some((id) => recentChapterIds.includes(id)),
  );
  const relatedIds = reachable.flatMap(({ submoduleIds = [] }) =>
    recent.some(({ id }) => submoduleIds.includes(id)) ? submoduleIds : [],
  );
  return [
    ...shuffled(levels.filter(({ id }) => relatedIds.includes(id))).slice(0, MAX_RELATED),
    ...shuffled(levels.filter(({ id }) => !relatedIds.includes(id))).slice(0, MAX_OTHERS),
  ];
}

export function modulesOfInterest(modules: ModuleRecord[], interests: string[] = []) {
  return modules.filter(({ custom }) => custom?.interest?.some((one) => interests.includes(one)));
}
