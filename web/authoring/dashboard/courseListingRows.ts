import { creatorNameOf } from "@/authoring/creatorName";
import type { CoursePayload } from "@/data/records/coursePayload";

export interface CourseListingRow {
  courseId: string;
  courseName: string;
  description: string;
  modules: number;
  subModules: number;
  chapters: number;
  exercises: number;
  certification: string;
  createdBy: string;
  createdOn: string;
  /** What `createdOn` sorts by; 0 without a date. */
  createdTime: number;
}

const NONE = "—";
const DATE_FORMAT = { day: "numeric", month: "short", year: "numeric" } as const;

export function toCourseListingRows(payloads: CoursePayload[]): CourseListingRow[] {
  return payloads.map(({ course, modules, chapters, exercises }) => {
    const topLevel = course.moduleIds?.length ?? 0;
    const createdTime = Date.parse(course.createdAt ?? "") || 0;
    return {
      courseId: course.id,
      courseName: course.title,
      description: course.description ?? "",
      modules: course.totalModules ?? topLevel,
      subModules: course.totalSubmodules ?? Math.max(modules.length - topLevel, 0),
      chapters: chapters.length,
      exercises: exercises.length,
      certification: course.hasCertification ? "Yes" : "No",
      createdBy: creatorNameOf(course) ?? NONE,
      createdOn: createdTime
        ? new Date(createdTime).toLocaleDateString(undefined, DATE_FORMAT)
        : NONE,
      createdTime,
    };
  });
}

export function searchCourses(rows: CourseListingRow[], search: string): CourseListingRow[] {
  if (!search.trim()) return rows;
  const wanted = search.toLowerCase();
  return rows.filter(({ courseName, description }) =>
    [courseName, description].some((text) => text.toLowerCase().includes(wanted)),
  );
}
