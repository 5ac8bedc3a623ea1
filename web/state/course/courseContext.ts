import type {
  ChapterRecord,
  CourseRecord,
  ExpandedModule,
  ModuleRecord,
} from "@/data/records/course";
import type { ExerciseRecord } from "@/data/records/exercise";

export type CourseChild = ModuleRecord | ChapterRecord | ExerciseRecord;

interface CourseSelection {
  currentCourse: CourseRecord | null;
  currentModule: ModuleRecord | null;
  currentChapter: ChapterRecord | null;
  /** Carries its `hierarchy`. */
  currentExercise: ExerciseRecord | null;
  currentModuleIndex: number;
  currentChapterIndex: number;
  currentExerciseIndex: number;
  /** What the current level lists: modules, chapters or exercises. */
  currentChildren: CourseChild[];
  /** The path from the course root down to the current module. */
  parentModules: ModuleRecord[];
  /** The exercises of a walk across several chapters. */
  mixedExercisesBucket: ExerciseRecord[];
  /** Null for template courses, which are walked level by level. */
  courseFullHierarchy: ExpandedModule[] | null;
  error: string | null;
}

export interface CourseContext extends CourseSelection {
  allCourses: CourseRecord[];
  /** Set while a module page reached from a score page awaits the answer to its completion. */
  justCompleted: "chapter" | "module" | null;
}

export const NO_SELECTION: CourseSelection = {
  currentCourse: null,
  currentModule: null,
  currentChapter: null,
  currentExercise: null,
  currentModuleIndex: 0,
  currentChapterIndex: 0,
  currentExerciseIndex: 0,
  currentChildren: [],
  parentModules: [],
  mixedExercisesBucket: [],
  courseFullHierarchy: null,
  error: null,
};

export type CourseEvent =
  | { type: "SELECT_COURSE"; id: string }
  | { type: "SELECT_MODULE"; id: string }
  | { type: "SELECT_CHAPTER"; id: string }
  | { type: "SELECT_EXERCISE"; id: string }
  | { type: "SET_COURSE_OVERVIEW_CHAPTER"; id: string }
  | { type: "START_EXERCISES" }
  | { type: "NEXT" }
  | { type: "PREV" }
  | { type: "LOAD_MIXED_EXERCISES"; exercises: ExerciseRecord[] }
  | { type: "LOAD_ANY_CHAPTER"; chapterId: string }
  | { type: "LOAD_ANY_MODULE"; moduleId: string }
  | { type: "COMPLETE_MODULE"; id: string }
  | { type: "COMPLETE_COURSE"; id: string }
  | { type: "SEND_TO_DASHBOARD"; id: string }
  | { type: "RELOAD_COURSES" }
  | { type: "RESET_ALL" }
  | { type: "RETRY" };

/** Emitted by the machine; the page layout answers with COMPLETE_MODULE or NEXT. */
export interface CourseCompletion {
  type: "CHAPTER_COMPLETED" | "MODULE_COMPLETED";
  id: string;
  courseId: string;
  moduleId: string;
  parentModuleIds: string[];
}

export const isExercise = (child: CourseChild): child is ExerciseRecord => "question" in child;

const NO_EXERCISES: ExerciseRecord[] = [];

/** The current chapter's exercises; empty until they are loaded and on every other level. */
export function chapterExercisesOf({ currentChildren }: CourseContext): ExerciseRecord[] {
  return currentChildren.every(isExercise) ? currentChildren : NO_EXERCISES;
}

export type CourseLevel = "chapter" | "module" | "course";

export function currentItemOf(context: CourseContext, level: CourseLevel) {
  const { currentChapter, currentModule, currentCourse } = context;
  return { chapter: currentChapter, module: currentModule, course: currentCourse }[level];
}
