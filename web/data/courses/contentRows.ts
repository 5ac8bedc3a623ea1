import { appDatabase } from "@/data/database/appDatabase";
import type { CourseContent } from "@/data/records/courseContent";

export interface SubtreeIds {
  moduleIds: string[];
  chapterIds: string[];
  exerciseIds: string[];
}

const { courses, modules, chapters, exercises } = appDatabase;

export async function putContent(content: CourseContent): Promise<void> {
  await courses.bulkPut(content.courses);
  await modules.bulkPut(content.modules);
  await chapters.bulkPut(content.chapters);
  await exercises.bulkPut(content.exercises);
}

/** The ids below a stored course, to any depth; `fallbackRoots` serve when it lists no modules. */
export async function collectCourseSubtree(
  courseId: string,
  fallbackRoots: string[] = [],
): Promise<SubtreeIds> {
  const roots = (await courses.get(courseId))?.moduleIds;
  const moduleIds = new Set(roots?.length ? roots : fallbackRoots);
  const chapterIds: string[] = [];
  // Iterating a set also visits what is added on the way, each id once.
  for (const id of moduleIds) {
    const module = await modules.get(id);
    for (const submoduleId of module?.submoduleIds ?? []) moduleIds.add(submoduleId);
    chapterIds.push(...(module?.chapterIds ?? []));
  }
  const found = await chapters.bulkGet(chapterIds);
  const exerciseIds = found.flatMap((chapter) => chapter?.exerciseIds ?? []);
  return { moduleIds: [...moduleIds], chapterIds, exerciseIds };
}

export async function collectAllIds(): Promise<SubtreeIds> {
  return {
    moduleIds: await modules.toCollection().primaryKeys(),
    chapterIds: await chapters.toCollection().primaryKeys(),
    exerciseIds: await exercises.toCollection().primaryKeys(),
  };
}

export async function deleteSubtree({
  moduleIds,
  chapterIds,
  exerciseIds,
}: SubtreeIds): Promise<void> {
  await exercises.bulkDelete(exerciseIds);
  await chapters.bulkDelete(chapterIds);
  await modules.bulkDelete(moduleIds);
}

export async function deleteCourse(courseId: string, fallbackRoots?: string[]): Promise<void> {
  await deleteSubtree(await collectCourseSubtree(courseId, fallbackRoots));
  await courses.delete(courseId);
}
