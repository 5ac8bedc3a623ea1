import type {
  ChapterContent,
  ChapterRecord,
  ChapterReviewEntry,
  ChapterText,
  CourseRecord,
  ModuleRecord,
} from "./course";
import type { ExerciseRecord } from "./exercise";

export interface PayloadCourse extends CourseRecord {
  screenReader?: string;
  os?: string;
  publishStatus?: string;
  status?: string;
  hasCertification?: boolean;
  createdAt?: string;
}

/** An attachment as the authoring pages list it. */
export interface PayloadFile {
  /** A MIME type, an extension or a word such as "video". */
  type?: string;
  name?: string;
  size?: string;
  url?: string;
}

export interface PayloadChapter extends ChapterRecord {
  content?: Omit<ChapterContent, "texts"> & {
    texts?: (ChapterText & { files?: PayloadFile[] })[];
    files?: PayloadFile[];
  };
  status?: string;
  moduleId?: string;
  review?: ChapterReviewEntry[];
}

/** The further fields are for the authoring pages' summary of the exercise. */
export interface PayloadExercise extends ExerciseRecord {
  type?: string;
  uiType?: string;
  answer?: string | number | boolean | null;
  options?: string[];
  commentCount?: number;
}

/** A course with everything below it, as the server delivers it. */
export interface CoursePayload {
  course: PayloadCourse;
  modules: ModuleRecord[];
  chapters: PayloadChapter[];
  exercises: PayloadExercise[];
}

/** Each value may be a comma-separated list. */
export interface CourseFilters {
  language?: string;
  screenReader?: string;
  os?: string;
}
