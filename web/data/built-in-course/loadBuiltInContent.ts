import { withOrderIndexes } from "@/data/courses/orderIndex";
import type { CourseContent } from "@/data/records/courseContent";

/** The spelling course ready to be stored. It is large, so its code is fetched only when needed. */
export async function loadBuiltInContent(): Promise<CourseContent> {
  const { buildSpellingCourse } = await import("./spellingCourseContent");
  return withOrderIndexes(buildSpellingCourse());
}
