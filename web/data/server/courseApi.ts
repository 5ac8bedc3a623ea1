import type { CourseFilters, CoursePayload } from "@/data/records/coursePayload";
import { apiPath } from "./apiPath";
import { makeRequest } from "./makeRequest";

export async function fetchCourse(courseId: string): Promise<CoursePayload> {
  return makeRequest({ url: apiPath`/course/${courseId}`, method: "GET", requiresAuth: true });
}

export function fetchPublicCourses(filters?: CourseFilters): Promise<CoursePayload[]> {
  return fetchCourseList(`/public/courses${listingQuery(filters)}`, false);
}

export function fetchMyCourses(filters?: CourseFilters): Promise<CoursePayload[]> {
  return fetchCourseList(`/course/my-courses${listingQuery(filters)}`, true);
}

async function fetchCourseList(url: string, requiresAuth: boolean): Promise<CoursePayload[]> {
  const answer = await makeRequest({ url, method: "GET", requiresAuth });
  // A network's sign-in page also answers 200, and must not pass for an empty catalog.
  if (!Array.isArray(answer)) throw new Error("The server did not answer with a list of courses.");
  return answer;
}

function listingQuery({ language, screenReader, os }: CourseFilters = {}): string {
  const values = { language, screenReader: screenReader?.trim(), os: os?.trim() };
  const query = new URLSearchParams();
  for (const [name, value] of Object.entries(values)) if (value) query.set(name, value);
  return query.size > 0 ? `?${query}` : "";
}
