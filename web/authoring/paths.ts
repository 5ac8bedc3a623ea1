import { CREATOR_ROOT } from "@/data/users/roles";

export const COURSE_MANAGEMENT_PATH = `${CREATOR_ROOT}/course-management`;
export const CREATE_COURSE_PATH = `${CREATOR_ROOT}/create-course`;

const editCoursePath = (courseId: string) =>
  `${CREATOR_ROOT}/edit-course/${encodeURIComponent(courseId)}`;

export const courseOverviewPath = (courseId: string) => `${editCoursePath(courseId)}/overview`;

export const chapterEditorPath = (courseId: string, chapterId: string) =>
  `${editCoursePath(courseId)}/chapter/${encodeURIComponent(chapterId)}`;

export const exerciseEditorPath = (courseId: string, chapterId: string, exerciseId: string) =>
  `${chapterEditorPath(courseId, chapterId)}/exercise/${encodeURIComponent(exerciseId)}`;

/** The wizard, opened on an existing course for the one task that the query names. */
export const wizardTaskPath = (courseId: string, query: Record<string, string>) =>
  `${editCoursePath(courseId)}?${new URLSearchParams(query)}`;

export const backToCourseManagement = {
  label: "Back to course management",
  path: COURSE_MANAGEMENT_PATH,
};
