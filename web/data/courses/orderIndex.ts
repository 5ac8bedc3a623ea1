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
export function withOrderIndexes({
  courses,
  modules,
  chapters,
  exercises,
}: CourseContent): CourseContent {
  const moduleOrder = orderIn([
    ...courses.map((course) => course.moduleIds),
    ...modules.map((module) => module.submoduleIds),
  ]);
  const chapterOrder = orderIn(modules.map((module) => module.chapterIds));
  const exerciseOrder = orderIn(chapters.map((chapter) => chapter.exerciseIds));
  return {
    courses,
    modules: modules.map((module) => ({
      ...module,
      custom: moduleOrder(module.id, module.custom),
    })),
    chapters: chapters.map((chapter) => ({
      ...chapter,
      custom: chapterOrder(chapter.id, chapter.custom),
    })),
    exercises: exercises.map((exercise) => ({
      ...exercise,
      // The oldest databases hold exercises without `data`.
      data: { ...exercise.data, custom: exerciseOrder(exercise.id, exercise.data?.custom) },
    })),
  };
}

function orderIn(idLists: (string[] | undefined)[]) {
  const positions = new Map(idLists.flatMap((ids) => (ids ?? []).map((id, index) => [id, index])));
  return <Custom extends Ordered>(id: string, custom: Custom) => ({
    ...custom,
    orderIndex: orderIndexOf(custom, positions.get(id)),
  });
}
