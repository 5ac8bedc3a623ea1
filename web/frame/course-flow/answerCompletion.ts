import type { ProgressActionType, ProgressStats } from "@/data/records/progress";
import type { CourseCompletion, CourseEvent } from "@/state/course/courseContext";
import { completedModulesForEvent, isCourseComplete } from "./progressPredicates";

export interface CompletionPorts {
  /** The learn-mode totals of the course. */
  stats: ProgressStats | null | undefined;
  record(type: ProgressActionType, id: string): void;
  sendToCourse(event: CourseEvent): void;
}

/** Records the modules that a finished chapter completes, and tells the course where to go on. */
export function answerChapterCompleted(event: CourseCompletion, ports: CompletionPorts): void {
  const modules = completedModulesForEvent(event, ports.stats);
  for (const id of modules) ports.record("MODULE_COMPLETE", id);
  const [innermost] = modules;
  ports.sendToCourse(innermost ? { type: "COMPLETE_MODULE", id: innermost } : { type: "NEXT" });
}

export function answerModuleCompleted(event: CourseCompletion, ports: CompletionPorts): void {
  const [id] = completedModulesForEvent(event, ports.stats);
  ports.sendToCourse(id && id !== event.id ? { type: "COMPLETE_MODULE", id } : { type: "NEXT" });
  if (isCourseComplete(ports.stats)) {
    ports.sendToCourse({ type: "COMPLETE_COURSE", id: event.courseId });
    ports.record("COURSE_COMPLETE", event.courseId);
  }
}
