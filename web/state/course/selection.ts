import type { ChapterRecord, ExpandedModule, ModuleRecord } from "@/data/records/course";
import {
  type CourseChild,
  type CourseCompletion,
  type CourseContext,
  chapterExercisesOf,
  isExercise,
  NO_SELECTION,
} from "./courseContext";
import { isTemplateCourse } from "./templateCourse";

// The course machine's changes of context, as pure functions.

type Change = Partial<CourseContext>;
type Id = string | undefined;

export const NO_EXERCISE = { currentExercise: null, currentExerciseIndex: 0 };
export const NO_CHAPTER = { currentChapter: null, currentChapterIndex: 0, ...NO_EXERCISE };

export function endsOnCoursePage({ currentModule }: CourseContext): boolean {
  return currentModule?.data?.sendToDashboardOnCompletion === true;
}

function findChild({ currentChildren }: CourseContext, id: Id) {
  const index = currentChildren.findIndex((child) => child.id === id);
  const child = currentChildren[index];
  return { index, child: child && !isExercise(child) ? child : null };
}

export function selectCourse({ allCourses }: CourseContext, id: Id): Change {
  return { ...NO_SELECTION, currentCourse: allCourses.find((course) => course.id === id) ?? null };
}

export function selectModule(context: CourseContext, id: Id): Change {
  const { index, child } = findChild(context, id);
  return { ...NO_CHAPTER, currentModule: child, currentModuleIndex: index };
}

export function selectParentModule({ parentModules }: CourseContext): Change {
  const parent = parentModules.at(-2);
  return parent ? { currentModule: parent, parentModules: parentModules.slice(0, -1) } : {};
}

export function selectEnclosingModule(context: CourseContext, id: Id): Change {
  const { currentModule, parentModules } = context;
  const named = [currentModule, ...parentModules].find((module) => module?.id === id);
  return { currentModule: named ?? currentModule };
}

export function selectChapter(context: CourseContext, id: Id): Change {
  const { index, child } = findChild(context, id);
  return {
    ...NO_EXERCISE,
    currentChapter: child && { exerciseIds: [], ...child },
    currentChapterIndex: index,
  };
}

export function selectChapterFromHierarchy(context: CourseContext, id: Id): Change {
  for (const [rootIndex, root] of (context.courseFullHierarchy ?? []).entries()) {
    for (const module of [...(root.subModules ?? []), root]) {
      const chapterIndex = module.chapters?.findIndex((chapter) => chapter.id === id) ?? -1;
      const chapter = module.chapters?.[chapterIndex];
      if (!chapter) continue;
      return {
        ...jumpTo(module === root ? [root] : [root, module], module, chapter),
        currentModuleIndex: rootIndex,
        currentChapterIndex: chapterIndex,
      };
    }
  }
  return jumpTo(context.parentModules, null, null);
}

/** Makes a module or chapter current without walking the levels above it. */
export function jumpTo(
  parentModules: ModuleRecord[],
  currentModule: ModuleRecord | null,
  currentChapter: ChapterRecord | null,
): Change {
  return {
    ...NO_CHAPTER,
    parentModules,
    currentModule,
    currentModuleIndex: 0,
    currentChapter,
    currentChildren: [],
  };
}

export function selectExerciseAt(context: CourseContext, index: number): Change {
  const exercise = chapterExercisesOf(context)[index];
  const hierarchy = {
    chapterId: context.currentChapter?.id ?? "",
    moduleIds: context.parentModules.map(({ id }) => id),
    courseId: context.currentCourse?.id ?? "",
  };
  return {
    currentExerciseIndex: index,
    currentExercise: exercise ? { ...exercise, hierarchy } : null,
  };
}

export function selectExercise(context: CourseContext, id: Id): Change {
  return selectExerciseAt(context, findChild(context, id).index);
}

export function courseLoaded({ currentCourse }: CourseContext, modules: ExpandedModule[]): Change {
  return {
    ...NO_SELECTION,
    currentCourse,
    currentChildren: modules,
    courseFullHierarchy: isTemplateCourse(currentCourse) ? null : modules,
  };
}

export function childrenLoaded(currentChildren: CourseChild[]): Change {
  return { ...NO_EXERCISE, currentChildren, mixedExercisesBucket: [], error: null };
}

export function moduleLoaded(context: CourseContext, children: CourseChild[]): Change {
  const { currentModule, parentModules } = context;
  const isNew = currentModule && !parentModules.some(({ id }) => id === currentModule.id);
  return {
    ...NO_CHAPTER,
    ...childrenLoaded(children),
    parentModules: isNew ? [...parentModules, currentModule] : parentModules,
  };
}

export function completion(
  context: CourseContext,
  type: CourseCompletion["type"],
): CourseCompletion {
  const finished = type === "CHAPTER_COMPLETED" ? context.currentChapter : context.currentModule;
  return {
    type,
    id: finished?.id ?? "",
    courseId: context.currentCourse?.id ?? "",
    moduleId: context.currentModule?.id ?? "",
    parentModuleIds: context.parentModules.map(({ id }) => id),
  };
}
