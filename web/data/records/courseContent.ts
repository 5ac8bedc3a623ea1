import type { ChapterRecord, CourseRecord, ModuleRecord } from "./course";
import type { ExerciseRecord } from "./exercise";

/** Courses with everything below them, as the four content tables hold them. */
export interface CourseContent {
  courses: CourseRecord[];
  modules: ModuleRecord[];
  chapters: ChapterRecord[];
  exercises: ExerciseRecord[];
}
