import { onDataEvent } from "@/data/browser/dataEvents";
import type { CourseActor, CourseSnapshot } from "./courseMachine";

/** Answering questions or reading their result. */
const EXERCISE_STATES: readonly CourseSnapshot["value"][] = [
  "exerciseSelected",
  "mixedExercises",
  "mixedExerciseSelected",
  "scoreShown",
];

/**
 * Reloads the course list after each catalog synchronisation. A reload drops the learner's place,
 * so one that falls due during an exercise waits until they are back at the list.
 */
export function reloadAfterSync(course: CourseActor): () => void {
  let isDue = false;
  const reload = () => {
    isDue = false;
    course.send({ type: "RELOAD_COURSES" });
  };
  const stopListening = onDataEvent("courses-synced", () => {
    isDue = true;
    if (!EXERCISE_STATES.includes(course.getSnapshot().value)) reload();
  });
  const subscription = course.subscribe((snapshot) => {
    if (isDue && snapshot.matches("idle")) reload();
  });
  return () => {
    stopListening();
    subscription.unsubscribe();
  };
}
