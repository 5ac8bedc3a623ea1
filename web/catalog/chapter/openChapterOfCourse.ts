import type { CourseActor } from "@/state/course/courseMachine";
import { showsCourse } from "@/state/course/coursePosition";

const GIVE_UP_MS = 8000;

/** Selects the course, then the chapter as soon as the structure has loaded. Returns the cancel. */
export function openChapterOfCourse(machine: CourseActor, courseId: string, chapterId: string) {
  const subscription = machine.subscribe((snapshot) => {
    if (!showsCourse(snapshot, courseId) || !snapshot.context.courseFullHierarchy) return;
    cancel();
    machine.send({ type: "SELECT_CHAPTER", id: chapterId });
  });
  const timer = setTimeout(cancel, GIVE_UP_MS);
  function cancel() {
    subscription.unsubscribe();
    clearTimeout(timer);
  }
  machine.send({ type: "SELECT_COURSE", id: courseId });
  return cancel;
}
