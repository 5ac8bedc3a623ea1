import type { ProgressAction } from "@/data/records/progress";
import { chapterOrder, type ModuleOutline } from "./chapterOrder";

export interface CourseProgress {
  percentage: number;
  isCompleted: boolean;
  isOngoing: boolean;
}

interface TestActivity {
  completedChapterIds: Set<string>;
  isCourseCompleted: boolean;
}

const EVERY_COURSE = "";

function testActivityByCourse(actions: readonly ProgressAction[]): Map<string, TestActivity> {
  const byCourse = new Map<string, TestActivity>();
  for (const { id, type, mode, courseId } of actions) {
    if (mode !== "test" || type === "COURSE_RESET") continue;
    const key = String(courseId ?? EVERY_COURSE);
    const activity = byCourse.get(key) ?? {
      completedChapterIds: new Set(),
      isCourseCompleted: false,
    };
    if (type === "CHAPTER_COMPLETE") activity.completedChapterIds.add(String(id));
    if (type === "COURSE_COMPLETE") activity.isCourseCompleted = true;
    byCourse.set(key, activity);
  }
  return byCourse;
}

/** How far each begun course has come. Only tests count, and only a finished course reads 100. */
export function courseProgressSummary(
  courses: readonly { id: string }[],
  actions: readonly ProgressAction[],
  enrolledCourseIds: readonly string[],
  structures: ReadonlyMap<string, readonly ModuleOutline[]>,
): Map<string, CourseProgress> {
  const byCourse = testActivityByCourse(actions);
  const enrolled = new Set(enrolledCourseIds);
  const summary = new Map<string, CourseProgress>();

  for (const { id } of courses) {
    const activity = [id, EVERY_COURSE].flatMap((key) => byCourse.get(key) ?? []);
    if (activity.length === 0 && !enrolled.has(id)) continue;
    const isMarkedComplete = activity.some(({ isCourseCompleted }) => isCourseCompleted);
    const structure = structures.get(id) ?? [];
    if (structure.length === 0 && !isMarkedComplete) continue;

    const chapterIds = chapterOrder(structure);
    const done = chapterIds.filter((chapterId) =>
      activity.some(({ completedChapterIds }) => completedChapterIds.has(chapterId)),
    ).length;
    const share = done === 0 ? 0 : done / chapterIds.length;
    const isCompleted = isMarkedComplete || share === 1;
    const percentage = isCompleted ? 100 : Math.min(99, Math.round(share * 100));
    summary.set(id, { percentage, isCompleted, isOngoing: !isCompleted });
  }
  return summary;
}
