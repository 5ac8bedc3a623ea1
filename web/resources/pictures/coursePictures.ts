import coursePlaceholder from "@/assets/images/course-placeholder.svg";
import defaultCourse from "@/assets/images/default-course.svg";

export const COURSE_PLACEHOLDER_PICTURE = coursePlaceholder;
export const DEFAULT_COURSE_PICTURE = defaultCourse;

/** Stored courses of earlier versions name the default picture by this path. */
const FORMER_DEFAULT_PICTURE = "assets/dashboard/excel.webp";

/** Whether a thumbnail reference stands for "no picture". */
export function isPlaceholderReference(reference: string | null | undefined): boolean {
  const text = reference?.trim() ?? "";
  return text === "" || text === DEFAULT_COURSE_PICTURE || text.includes(FORMER_DEFAULT_PICTURE);
}
