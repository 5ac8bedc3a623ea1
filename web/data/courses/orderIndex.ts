import type { CourseContent } from "@/data/records/courseContent";

type Ordered = { orderIndex?: number } | undefined;

export function orderIndexOf(custom: Ordered, fallback = 0): number {
  return typeof custom?.orderIndex === "number" ? custom.orderIndex : fallback;
}

/** By order index, and by id where those are equal. */
export function sortedByOrder<Item extends { id: string }>(
  items: Item[],
  customOf: (item: Item) => Ordered,
): Item[] {
  return items.toSorted(
    (a, b) => orderIndexOf(customOf(a)) - orderIndexOf(customOf(b)) || (a.id < b.id ? -1 : 1),
  );
}

/** Gives each record without an order index its position in its parent's list of ids. */
export function withOrderIndexes(content: CourseContent): CourseContent {
  return {
    courses: content.courses,
    modules: enrichModulesWithOrderIndex(content),
    chapters: addOrderIndexToChapters(content),
    exercises: addOrderIndexToExercises(content),
  };
}

function enrichModulesWithOrderIndex({ courses, modules }: CourseContent) {
  const ordered = orderIn([
    ...courses.map((course) => course.moduleIds),
    ...modules.map((module) => module.submoduleIds),
  ]);
  return modules.map((module) => ({ ...module, custom: ordered(module.id, module.custom) }));
}

function addOrderIndexToChapters({ modules, chapters }: CourseContent) {
  const ordered = orderIn(modules.map((module) => module.chapterIds));
  return chapters.map((chapter) => ({ ...chapter, custom: ordered(chapter.id, chapter.custom) }));
}

function addOrderIndexToExercises({ chapters, exercises }: CourseContent) {
  const ordered = orderIn(chapters.map((chapter) => chapter.exerciseIds));
  return exercises.map((exercise) => ({
    ...exercise,
    // The oldest databases hold exercises without `data`.
    data: { ...exercise.data, custom: ordered(exercise.id, exercise.data?.custom) },
  }));
}

function orderIn(idLists: (string[] | undefined)[]) {
  const positions = new Map(idLists.flatMap((ids) => (ids ?? []).map((id, index) => [id, index])));
  return <Custom extends Ordered>(id: string, custom: Custom) => ({
    ...custom,
    orderIndex: orderIndexOf(custom, positions.get(id)),
  });
}
