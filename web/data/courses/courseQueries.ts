import { isMobilePlatform } from "@/data/browser/isMobilePlatform";
import { appDatabase } from "@/data/database/appDatabase";
import { initDatabase } from "@/data/database/initDatabase";
import { ErrorMessages } from "@/data/errors/errorMessages";
import {
  type ChapterRecord,
  type ChapterWithHierarchy,
  type CourseRecord,
  type ExpandedModule,
  type ModuleRecord,
  type ModuleWithHierarchy,
  SPELLING_COURSE_ID,
} from "@/data/records/course";
import type { ExerciseRecord } from "@/data/records/exercise";
import { sortedByOrder } from "./orderIndex";

const { courses, modules, chapters, exercises } = appDatabase;

export const getCourseById = (id: string): Promise<CourseRecord | undefined> => courses.get(id);
export const getModuleById = (id: string): Promise<ModuleRecord | undefined> => modules.get(id);
export const getChapterById = (id: string): Promise<ChapterRecord | undefined> => chapters.get(id);
export const getExerciseById = (id: string): Promise<ExerciseRecord | undefined> =>
  exercises.get(id);

export async function fetchCourses(): Promise<CourseRecord[]> {
  await initDatabase();
  const all = await courses.toArray();
  return isMobilePlatform() ? all.filter((course) => course.id === SPELLING_COURSE_ID) : all;
}

interface Lookup<Item> {
  bulkGet(ids: string[]): Promise<(Item | undefined)[]>;
}

/** Where the records of a course's structure are read: the database, or a copy of its tables. */
export interface StructureSource {
  modules: Lookup<ModuleRecord>;
  chapters: Lookup<ChapterRecord>;
}

function lookupIn<Item extends { id: string }>(items: Item[]): Lookup<Item> {
  const byId = new Map(items.map((item) => [item.id, item]));
  return { bulkGet: async (ids) => ids.map((id) => byId.get(id)) };
}

/** For walking every course: two reads cost far less than one for each module and chapter. */
export async function readAllStructures(): Promise<StructureSource> {
  const [allModules, allChapters] = await Promise.all([modules.toArray(), chapters.toArray()]);
  return { modules: lookupIn(allModules), chapters: lookupIn(allChapters) };
}

/** Ids without a record are left out. */
async function existing<Item>(table: Lookup<Item>, ids: string[] = []): Promise<Item[]> {
  return (await table.bulkGet([...new Set(ids)])).filter((item) => item !== undefined);
}

export async function fetchModulesByIds(
  ids: string[] | undefined,
  source: StructureSource = appDatabase,
): Promise<ModuleRecord[]> {
  return sortedByOrder(await existing(source.modules, ids), (module) => module.custom);
}

async function fetchChaptersByIds(
  ids: string[] | undefined,
  source: StructureSource = appDatabase,
): Promise<ChapterRecord[]> {
  return sortedByOrder(await existing(source.chapters, ids), (chapter) => chapter.custom);
}

export async function fetchExercisesForChapter({
  chapter,
}: {
  chapter?: ChapterRecord | null;
}): Promise<ExerciseRecord[]> {
  const found = await existing(exercises, chapter?.exerciseIds);
  return sortedByOrder(found, (exercise) => exercise.data.custom);
}

export async function fetchModulesForCourseOrModule({
  courseOrModule: parent,
}: {
  courseOrModule?: CourseRecord | ModuleRecord | null;
}): Promise<{ modules: ModuleRecord[]; areSubModules: boolean }> {
  if (parent && "moduleIds" in parent) {
    return { modules: await fetchModulesByIds(parent.moduleIds), areSubModules: false };
  }
  const ids = parent?.submoduleIds;
  return { modules: await fetchModulesByIds(ids), areSubModules: ids !== undefined };
}

export function assertOneKindOfChildren(module: ModuleRecord): void {
  if (module.chapterIds && module.submoduleIds) {
    throw new Error(ErrorMessages.MODULE_HAS_CHAPTER_AND_SUBMODULE);
  }
}

/** Empty for a module without either list. */
export async function fetchChaptersOrSubModulesForModule(
  {
    module,
  }: {
    module?: ModuleRecord | null;
  },
  source: StructureSource = appDatabase,
): Promise<{ chapters?: ChapterRecord[]; subModules?: ModuleRecord[] }> {
  if (!module) return {};
  assertOneKindOfChildren(module);
  if (module.chapterIds) return { chapters: await fetchChaptersByIds(module.chapterIds, source) };
  return module.submoduleIds
    ? { subModules: await fetchModulesByIds(module.submoduleIds, source) }
    : {};
}

/** The course's top-level modules, expanded by exactly two levels. */
export async function fetchCourseWithFullHierarchy(
  {
    course,
  }: {
    course?: CourseRecord | null;
  },
  source: StructureSource = appDatabase,
): Promise<{ modules: ExpandedModule[] }> {
  const listed = await fetchModulesByIds(course?.moduleIds, source);
  const roots = listed.filter((module) => !module.custom?.parentModuleId);
  return { modules: await Promise.all(roots.map((root) => expandRootModule(root, source))) };
}

async function expandRootModule(
  module: ModuleRecord,
  source: StructureSource,
): Promise<ExpandedModule> {
  const { chapters, subModules } = await fetchChaptersOrSubModulesForModule({ module }, source);
  if (!subModules?.length) return { ...module, chapters };
  return {
    ...module,
    subModules: await Promise.all(subModules.map((sub) => withChapters(sub, source))),
  };
}

async function withChapters(
  module: ModuleRecord,
  source: StructureSource,
): Promise<ExpandedModule> {
  return {
    ...module,
    chapters: (await fetchChaptersOrSubModulesForModule({ module }, source)).chapters,
  };
}

export async function fetchChapterAndModuleForExercise({
  exercise,
}: {
  exercise?: ExerciseRecord | null;
}): Promise<{ chapter: ChapterRecord | null; module: ModuleRecord | null }> {
  const moduleId = exercise?.hierarchy?.moduleIds.at(-1);
  if (!exercise?.hierarchy || moduleId === undefined) return { chapter: null, module: null };
  return {
    chapter: (await chapters.get(exercise.hierarchy.chapterId)) ?? null,
    module: (await modules.get(moduleId)) ?? null,
  };
}

export async function fetchChapterWithHierarchyById(
  chapterId: string,
): Promise<ChapterWithHierarchy> {
  const chapter = await chapters.get(chapterId);
  if (!chapter) throw new Error(ErrorMessages.CHAPTER_NOT_FOUND(chapterId));
  const module = await modules.where("chapterIds").equals(chapterId).first();
  if (!module) throw new Error(ErrorMessages.MODULE_NOT_FOUND_FOR_CHAPTER(chapterId));
  return { ...chapter, hierarchy: { parentModules: await withAncestors(module), module } };
}

export async function fetchModuleWithHierarchyById(moduleId: string): Promise<ModuleWithHierarchy> {
  const module = await modules.get(moduleId);
  if (!module) throw new Error(ErrorMessages.MODULE_NOT_FOUND(moduleId));
  return { ...module, hierarchy: { parentModules: await withAncestors(module) } };
}

export function getModuleParent(moduleId: string): Promise<ModuleRecord | undefined> {
  return modules.where("submoduleIds").equals(moduleId).first();
}

/** Outermost first. The walk ends where faulty data would lead it round in a circle. */
async function withAncestors(
  module: ModuleRecord,
  below: ModuleRecord[] = [],
): Promise<ModuleRecord[]> {
  const path = [module, ...below];
  const parent = await getModuleParent(module.id);
  return parent && !path.some(({ id }) => id === parent.id) ? withAncestors(parent, path) : path;
}

/** How many of these modules are not a sub-module of another of them. */
export async function getParentModuleCount(moduleIds: string[]): Promise<number> {
  const listed = await existing(modules, moduleIds);
  const nested = new Set(listed.flatMap((module) => module.submoduleIds ?? []));
  return moduleIds.filter((id) => !nested.has(id)).length;
}
