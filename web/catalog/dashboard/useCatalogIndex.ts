import { useEffect, useState } from "react";
import { buildSearchIndex, type CourseSearchIndex } from "@/catalog/search/searchCourses";
import {
  fetchCourseWithFullHierarchy,
  readAllStructures,
  type StructureSource,
} from "@/data/courses/courseQueries";
import type { CourseRecord } from "@/data/records/course";
import { type StructureNode, toStructureNodes } from "@/state/course/structure/structureNodes";
import { withoutSelfEvaluation } from "@/state/course/templateCourse";

/** Both by course id. */
interface CatalogIndex {
  structures: Map<string, StructureNode[]>;
  searchIndexes: Map<string, CourseSearchIndex>;
}

async function structureOf(
  course: CourseRecord,
  source: Promise<StructureSource>,
): Promise<StructureNode[]> {
  try {
    const { modules } = await fetchCourseWithFullHierarchy({ course }, await source);
    return toStructureNodes(withoutSelfEvaluation(modules));
  } catch (error) {
    console.warn(
      `Unable to index the hierarchy for course ${course.id}; course-name search remains available.`,
      error,
    );
    return [];
  }
}

/**
 * What lies inside each course; null until that is first known. While a changed list is indexed
 * the earlier index serves on, so that search results do not vanish from under the focus.
 */
export function useCatalogIndex(courses: CourseRecord[] | null): CatalogIndex | null {
  const [index, setIndex] = useState<CatalogIndex | null>(null);

  useEffect(() => {
    if (!courses) return;
    let isCurrent = true;
    const next: CatalogIndex = { structures: new Map(), searchIndexes: new Map() };
    const source = readAllStructures();
    const add = async (course: CourseRecord) => {
      const structure = await structureOf(course, source);
      next.structures.set(course.id, structure);
      next.searchIndexes.set(course.id, buildSearchIndex(course, structure));
    };
    void Promise.all(courses.map(add)).then(() => isCurrent && setIndex(next));
    return () => {
      isCurrent = false;
    };
  }, [courses]);

  return index;
}
