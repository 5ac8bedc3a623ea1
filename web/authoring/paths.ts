import { CREATOR_ROOT } from "@/data/users/roles";

export const COURSE_MANAGEMENT_PATH = `${CREATOR_ROOT}/course-management`;
export const CREATE_COURSE_PATH = `${CREATOR_ROOT}/create-course`;

export const editCoursePath = (courseId: string) =>
  `${CREATOR_ROOT}/edit-course/${encodeURIComponent(courseId)}`;

export const courseOverviewPath = (courseId: string) => `${editCoursePath(courseId)}/overview`;

export const backToCourseManagement = {
  label: "Back to course management",
  path: COURSE_MANAGEMENT_PATH,
};
