import { COURSE_MANAGEMENT_PATH, chapterEditorPath, courseOverviewPath } from "@/authoring/paths";

export const managementCrumb = { label: "Course Management", to: COURSE_MANAGEMENT_PATH };

export const listingCrumb = { label: "Listing", to: COURSE_MANAGEMENT_PATH };

export const courseCrumb = (courseId: string, title?: string) => ({
  label: title?.trim() || "Course",
  to: courseOverviewPath(courseId),
});

export const chapterCrumb = (courseId: string, chapterId: string, title?: string) => ({
  label: title?.trim() || "Chapter",
  to: chapterEditorPath(courseId, chapterId),
});
