import { clearAutoStartLearnChapter } from "@/data/drafts/autoStartChapter";
import type { CourseActor } from "@/state/course/courseMachine";

export function goToCourseDetails(course: CourseActor): void {
  const { currentCourse } = course.getSnapshot().context;
  if (currentCourse) course.send({ type: "SELECT_COURSE", id: currentCourse.id });
}

export function goToChapterDetails(course: CourseActor): void {
  const { currentCourse, currentChapter, courseFullHierarchy } = course.getSnapshot().context;
  // A chapter without content has no page to stay on: it would start its exercises again.
  if (!currentCourse || !currentChapter?.content) goToCourseDetails(course);
  else if (courseFullHierarchy) course.send({ type: "SELECT_CHAPTER", id: currentChapter.id });
  else reloadCourseAndOpen(course, currentChapter.id);
}

/** The chapter page needs the course's whole structure. */
function reloadCourseAndOpen(course: CourseActor, chapterId: string): void {
  goToCourseDetails(course);
  const loading = course.subscribe((state) => {
    const isOnCourse = state.matches("courseSelected");
    if (isOnCourse && !state.context.courseFullHierarchy) return;
    loading.unsubscribe();
    if (isOnCourse) course.send({ type: "SELECT_CHAPTER", id: chapterId });
  });
}

/** To the nearest known level above the exercise: its module, its chapter or its course. */
export function goUpOneLevel(course: CourseActor): void {
  clearAutoStartLearnChapter();
  const { currentModule, currentChapter, currentExercise, parentModules } =
    course.getSnapshot().context;
  const hierarchy = currentExercise?.hierarchy;
  const moduleId = currentModule?.id ?? hierarchy?.moduleIds.at(-1) ?? parentModules.at(-1)?.id;
  const chapterId = currentChapter?.id ?? hierarchy?.chapterId;
  if (moduleId) course.send({ type: "SELECT_MODULE", id: moduleId });
  else if (chapterId) course.send({ type: "SELECT_CHAPTER", id: chapterId });
  else goToCourseDetails(course);
}
