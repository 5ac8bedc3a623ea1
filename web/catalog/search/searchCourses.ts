import type { CourseRecord } from "@/data/records/course";
import type { StructureNode } from "@/state/course/structure/structureNodes";

export interface SearchEntry {
  kind: "module" | "subModule" | "chapter";
  id: string;
  title: string;
  courseId: string;
  courseTitle: string;
  /** The root module above a sub-module or a chapter. */
  moduleTitle?: string;
  normalisedTitle: string;
}

export type CourseSearchIndex = SearchEntry[];

export interface SearchMatches {
  courses: CourseRecord[];
  modules: SearchEntry[];
  subModules: SearchEntry[];
  chapters: SearchEntry[];
}

const normalise = (text: string) => text.trim().normalize("NFKC").toLocaleLowerCase();

export function buildSearchIndex(course: CourseRecord, roots: StructureNode[]): CourseSearchIndex {
  const index: CourseSearchIndex = [];
  const add = (
    kind: SearchEntry["kind"],
    items: { id: string; title: string }[] | undefined,
    moduleTitle?: string,
  ) => {
    for (const { id, title } of items ?? []) {
      if (!title) continue;
      const place = { courseId: course.id, courseTitle: course.title, moduleTitle };
      index.push({ kind, id, title, normalisedTitle: normalise(title), ...place });
    }
  };

  add("module", roots);
  for (const root of roots) {
    add("subModule", root.subModules, root.title);
    for (const module of [root, ...(root.subModules ?? [])]) {
      add("chapter", module.chapters, root.title);
    }
  }
  return index;
}

/** Finds the query anywhere in a title, within the given courses only. */
export function searchCourses(
  courses: CourseRecord[],
  query: string,
  indexes: ReadonlyMap<string, CourseSearchIndex>,
): SearchMatches {
  const wanted = normalise(query);
  if (!wanted) return { courses, modules: [], subModules: [], chapters: [] };

  const entries = courses.flatMap(({ id }) =>
    (indexes.get(id) ?? []).filter(({ normalisedTitle }) => normalisedTitle.includes(wanted)),
  );
  return {
    courses: courses.filter(({ title }) => normalise(title ?? "").includes(wanted)),
    modules: entries.filter(({ kind }) => kind === "module"),
    subModules: entries.filter(({ kind }) => kind === "subModule"),
    chapters: entries.filter(({ kind }) => kind === "chapter"),
  };
}
