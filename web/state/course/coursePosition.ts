import { SELF_EVALUATION_MODULE_ID } from "@/data/records/course";
import type { CourseActor, CourseSnapshot } from "./courseMachine";

/** Steps back, once per enclosing module at most; says whether the course level was reached. */
export function returnToCourseLevel(course: CourseActor): boolean {
  const isThere = () => course.getSnapshot().matches("courseSelected");
  let steps = course.getSnapshot().context.parentModules.length;
  for (; steps > 0 && !isThere(); steps--) course.send({ type: "PREV" });
  return isThere();
}

export function isAtCourseRoot(snapshot: CourseSnapshot): boolean {
  const { parentModules, currentModule } = snapshot.context;
  return (
    snapshot.matches("courseSelected") &&
    parentModules.length === 0 &&
    currentModule?.id !== SELF_EVALUATION_MODULE_ID
  );
}

/** Whether the machine stands on the page of this very course. */
export function showsCourse(snapshot: CourseSnapshot, courseId: string): boolean {
  return snapshot.matches("courseSelected") && snapshot.context.currentCourse?.id === courseId;
}
