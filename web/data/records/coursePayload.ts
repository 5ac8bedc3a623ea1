import type { ChapterRecord, ChapterReviewEntry, CourseRecord, ModuleRecord } from "./course";
import type { ExerciseRecord } from "./exercise";

export interface PayloadCourse extends CourseRecord {
  screenReader?: string;
  os?: string;
  publishStatus?: string;
  status?: string;
  hasCertification?: boolean;
  createdAt?: string;
}

export interface PayloadChapter extends ChapterRecord {
  status?: string;
  moduleId?: string;
  review?: ChapterReviewEntry[];
}

/** A course with everything below it, as the server delivers it. */
export interface CoursePayload {
  course: PayloadCourse;
  modules: ModuleRecord[];
  chapters: PayloadChapter[];
  exercises: ExerciseRecord[];
}

/** Each value may be a comma-separated list. */
export interface CourseFilters {
  language?: string;
  screenReader?: string;
  os?: string;
}
