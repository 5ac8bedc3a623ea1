import { appDatabase } from "@/data/database/appDatabase";
import type { ChapterRecord } from "@/data/records/course";
import type { ExerciseRecord } from "@/data/records/exercise";

export interface CourseFileScope {
  courseExercises: ExerciseRecord[];
  chaptersForCourse: ChapterRecord[];
}

const isStored = <Row>(row: Row | undefined): row is Row => row !== undefined;

/** The stored chapters and exercises of a course, each in table order. */
export async function loadCourseFileScope(courseId: string): Promise<CourseFileScope> {
  const course = await appDatabase.courses.get(courseId);
  const modules = await appDatabase.modules.toArray();

  const modulesById = new Map(modules.map((module) => [module.id, module]));
  // Iterating a set also visits what is added on the way, each id once.
  const moduleIds = new Set(course?.moduleIds);
  for (const id of moduleIds) {
    for (const submoduleId of modulesById.get(id)?.submoduleIds ?? []) moduleIds.add(submoduleId);
  }

  const chapterIds = modules
    .filter(({ id }) => moduleIds.has(id))
    .flatMap((module) => module.chapterIds ?? []);
  const chaptersForCourse = (await appDatabase.chapters.bulkGet(chapterIds)).filter(isStored);
  const exerciseIds = new Set(chaptersForCourse.flatMap((chapter) => chapter.exerciseIds ?? []));
  const exercises = await appDatabase.exercises.bulkGet([...exerciseIds].sort());
  return { courseExercises: exercises.filter(isStored), chaptersForCourse };
}
