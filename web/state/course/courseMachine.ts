import {
  type ActorRefFrom,
  type AnyActorRef,
  assertEvent,
  assign,
  emit,
  fromPromise,
  not,
  type SnapshotFrom,
  setup,
} from "xstate";
import * as courseQueries from "@/data/courses/courseQueries";
import type { ChapterRecord, CourseRecord, ModuleRecord } from "@/data/records/course";
import type { ExerciseRecord } from "@/data/records/exercise";
import {
  type CourseCompletion,
  type CourseContext,
  type CourseEvent,
  type CourseLevel,
  currentItemOf,
  NO_SELECTION,
} from "./courseContext";
import * as selection from "./selection";
import { isTemplateCourse } from "./templateCourse";

const idOf = (event: CourseEvent) => ("id" in event ? event.id : undefined);

function logEvents(self: AnyActorRef) {
  self.system.inspect((step) => {
    if (step.type !== "@xstate.event" || step.actorRef !== self) return;
    if (step.event.type.startsWith("xstate.")) return;
    console.log("CURRENT STATE (CSM):", self.getSnapshot().value);
    console.log("EVENT FIRED (CSM):", step.event);
  });
}

/** The `onError` row of a load: the failure's own message, else `fallback`. */
const failsWith = (fallback: string, cleared: Partial<CourseContext> = {}) =>
  ({
    target: "error",
    actions: {
      type: "update",
      params: ({ event: { error } }: { event: { error: unknown } }) => ({
        ...cleared,
        error: (error instanceof Error && error.message) || fallback,
      }),
    },
  }) as const;

const showsScoreFor = (level: CourseLevel) => ({ type: "toShowScore", params: level }) as const;

const SELECT_COURSE = { target: "courseSelected", actions: "selectCourse", reenter: true } as const;
const BACK_TO_COURSE = { target: "courseSelected", actions: "reselectCourse" } as const;
const SELECT_CHAPTER_ANYWHERE = {
  guard: "hasHierarchy",
  target: "chapterSelected",
  actions: "selectChapterFromHierarchy",
  reenter: true,
} as const;
const SHOW_MODULE_SCORE = {
  guard: showsScoreFor("module"),
  target: "scoreShown",
  actions: "clearChapterAndExercise",
} as const;
const LEAVE_EXERCISE = {
  SELECT_MODULE: { target: "moduleSelected", actions: ["clearExercise", "selectEnclosingModule"] },
  SELECT_CHAPTER: { target: "chapterSelected", actions: "clearExercise" },
} as const;
const LEAVE_CHAPTER_SCORE = {
  guard: "hasChapter",
  target: "moduleSelected",
  actions: ["emitChapterCompleted", { type: "update", params: { justCompleted: "chapter" } }],
} as const;

/** The learner's position in the catalog. Reads the local database only, never the server. */
export const CourseStateMachine = setup({
  types: {
    context: {} as CourseContext,
    events: {} as CourseEvent,
    emitted: {} as CourseCompletion,
  },
  actors: {
    fetchCourses: fromPromise(() => courseQueries.fetchCourses()),
    fetchCourseDataConditionally: fromPromise(async ({ input }: { input: CourseRecord | null }) =>
      isTemplateCourse(input)
        ? courseQueries.fetchModulesForCourseOrModule({ courseOrModule: input })
        : courseQueries.fetchCourseWithFullHierarchy({ course: input }),
    ),
    fetchChaptersOrSubModulesForModule: fromPromise(({ input }: { input: ModuleRecord | null }) =>
      courseQueries.fetchChaptersOrSubModulesForModule({ module: input }),
    ),
    fetchExercises: fromPromise(({ input }: { input: ChapterRecord | null }) =>
      courseQueries.fetchExercisesForChapter({ chapter: input }),
    ),
    fetchChapterAndModuleForMixedExercise: fromPromise(
      async ({ input: exercise }: { input: ExerciseRecord | undefined }) => {
        if (!exercise) throw new Error();
        const place = await courseQueries.fetchChapterAndModuleForExercise({ exercise });
        return { ...place, exercise };
      },
    ),
    fetchChapterWithHierarchyById: fromPromise(({ input }: { input: string }) =>
      courseQueries.fetchChapterWithHierarchyById(input),
    ),
    fetchModuleWithHierarchyById: fromPromise(({ input }: { input: string }) =>
      courseQueries.fetchModuleWithHierarchyById(input),
    ),
  },
  guards: {
    hasNextExercise: ({ context }) =>
      context.currentExerciseIndex + 1 < context.currentChildren.length,
    hasNextMixedExercise: ({ context }) =>
      context.currentExerciseIndex + 1 < context.mixedExercisesBucket.length,
    hasPrevExercise: ({ context }) => context.currentExerciseIndex > 0,
    hasAModuleAbove: ({ context }) => context.parentModules.length > 1,
    hasHierarchy: ({ context }) => context.courseFullHierarchy !== null,
    hasCourse: ({ context }) => context.currentCourse !== null,
    hasModule: ({ context }) => context.currentModule !== null,
    hasChapter: ({ context }) => context.currentChapter !== null,
    endsOnCoursePage: ({ context }) => selection.endsOnCoursePage(context),
    toShowScore: ({ context }, level: CourseLevel) =>
      !isTemplateCourse(context.currentCourse) ||
      currentItemOf(context, level)?.data?.showScoreAtEnd === true,
  },
  actions: {
    update: assign((_, changes: Partial<CourseContext>) => changes),
    resetAll: assign(NO_SELECTION),
    selectCourse: assign(({ context, event }) => selection.selectCourse(context, idOf(event))),
    reselectCourse: assign(({ context }) =>
      selection.selectCourse(context, context.currentCourse?.id),
    ),
    selectModule: assign(({ context, event }) => selection.selectModule(context, idOf(event))),
    selectParentModule: assign(({ context }) => selection.selectParentModule(context)),
    selectEnclosingModule: assign(({ context, event }) =>
      selection.selectEnclosingModule(context, idOf(event)),
    ),
    selectChapter: assign(({ context, event }) => selection.selectChapter(context, idOf(event))),
    selectChapterFromHierarchy: assign(({ context, event }) =>
      selection.selectChapterFromHierarchy(context, idOf(event)),
    ),
    startExercises: assign(({ context }) => selection.selectExerciseAt(context, 0)),
    selectExercise: assign(({ context, event }) => selection.selectExercise(context, idOf(event))),
    stepExercise: assign(({ context }, by: number) =>
      selection.selectExerciseAt(context, context.currentExerciseIndex + by),
    ),
    stepMixedExercise: assign(({ context }, by: number) => ({
      currentExerciseIndex: context.currentExerciseIndex + by,
    })),
    clearExercise: assign(selection.NO_EXERCISE),
    clearChapterAndExercise: assign(selection.NO_CHAPTER),
    emitChapterCompleted: emit(({ context }) => selection.completion(context, "CHAPTER_COMPLETED")),
    emitModuleCompleted: emit(({ context }) => selection.completion(context, "MODULE_COMPLETED")),
  },
}).createMachine({
  id: "courseState",
  context: { allCourses: [], justCompleted: null, ...NO_SELECTION },
  entry: ({ self }) => logEvents(self),
  initial: "load_courses",
  on: {
    RESET_ALL: { target: ".idle", actions: "resetAll" },
    RELOAD_COURSES: ".load_courses",
    COMPLETE_COURSE: [
      { guard: showsScoreFor("course"), target: ".scoreShown", actions: "selectCourse" },
      { target: ".courseSelected", actions: "selectCourse" },
    ],
    SEND_TO_DASHBOARD: { target: ".courseSelected", actions: "selectCourse" },
    LOAD_MIXED_EXERCISES: {
      guard: ({ event }) => event.exercises.length > 0,
      target: ".mixedExercises",
      actions: assign(({ event }) => ({ mixedExercisesBucket: event.exercises })),
    },
    LOAD_ANY_CHAPTER: { guard: ({ event }) => Boolean(event.chapterId), target: ".loadAnyChapter" },
    LOAD_ANY_MODULE: { guard: ({ event }) => Boolean(event.moduleId), target: ".loadAnyModule" },
  },
  states: {
    load_courses: {
      invoke: {
        src: "fetchCourses",
        onDone: {
          target: "idle",
          actions: assign(({ event }) => ({ allCourses: event.output, error: null })),
        },
        onError: failsWith("Failed to load courses", { allCourses: [] }),
      },
    },

    idle: { on: { SELECT_COURSE } },

    courseSelected: {
      invoke: {
        id: "fetchCourseData",
        src: "fetchCourseDataConditionally",
        input: ({ context }) => context.currentCourse,
        onDone: {
          actions: assign(({ context, event }) =>
            selection.courseLoaded(context, event.output.modules),
          ),
        },
        onError: failsWith("Failed to load course data", NO_SELECTION),
      },
      on: {
        SET_COURSE_OVERVIEW_CHAPTER: {
          guard: "hasHierarchy",
          actions: "selectChapterFromHierarchy",
        },
        SELECT_MODULE: { target: "moduleSelected", actions: "selectModule" },
        SELECT_CHAPTER: SELECT_CHAPTER_ANYWHERE,
        SELECT_COURSE,
        PREV: "idle",
      },
    },

    moduleSelected: {
      invoke: {
        src: "fetchChaptersOrSubModulesForModule",
        input: ({ context }) => context.currentModule,
        onDone: {
          actions: assign(({ context, event: { output } }) =>
            selection.moduleLoaded(context, output.chapters ?? output.subModules ?? []),
          ),
        },
        onError: failsWith("Failed to load chapters or submodules", NO_SELECTION),
      },
      exit: assign({ justCompleted: null }),
      on: {
        COMPLETE_MODULE: [
          SHOW_MODULE_SCORE,
          { target: "moduleCompleted", actions: "selectParentModule" },
        ],
        SELECT_MODULE: { target: "moduleSelected", actions: "selectModule", reenter: true },
        SELECT_CHAPTER: { target: "chapterSelected", actions: "selectChapter" },
        SELECT_COURSE,
        PREV: [
          { guard: not("hasAModuleAbove"), target: "courseSelected" },
          { target: "moduleSelected", actions: "selectParentModule", reenter: true },
        ],
        // The answer to the completion that was emitted on leaving a score page.
        NEXT: [
          {
            guard: ({ context }) =>
              context.justCompleted === "module" && selection.endsOnCoursePage(context),
            ...BACK_TO_COURSE,
          },
          {
            guard: ({ context }) => context.justCompleted !== null,
            target: "moduleSelected",
            reenter: true,
          },
        ],
      },
    },

    chapterSelected: {
      invoke: {
        src: "fetchExercises",
        input: ({ context }) => context.currentChapter,
        onDone: { actions: assign(({ event }) => selection.childrenLoaded(event.output)) },
        onError: failsWith("Failed to load exercises"),
      },
      on: {
        START_EXERCISES: { target: "exerciseSelected", actions: "startExercises" },
        SELECT_EXERCISE: { target: "exerciseSelected", actions: "selectExercise" },
        SELECT_CHAPTER: SELECT_CHAPTER_ANYWHERE,
        SELECT_COURSE,
        PREV: "moduleSelected",
      },
    },

    exerciseSelected: {
      on: {
        NEXT: [
          { guard: "hasNextExercise", actions: { type: "stepExercise", params: 1 } },
          { guard: showsScoreFor("chapter"), target: "scoreShown" },
          { target: "chapterCompleted" },
        ],
        PREV: [
          { guard: "hasPrevExercise", actions: { type: "stepExercise", params: -1 } },
          { target: "moduleSelected" },
        ],
        SELECT_EXERCISE: { actions: "selectExercise" },
        SELECT_COURSE,
        ...LEAVE_EXERCISE,
      },
    },

    mixedExercises: {
      invoke: {
        src: "fetchChapterAndModuleForMixedExercise",
        input: ({ context }) => context.mixedExercisesBucket[context.currentExerciseIndex],
        onDone: {
          target: "mixedExerciseSelected",
          actions: assign(({ event: { output } }) => ({
            currentModule: output.module,
            currentChapter: output.chapter,
            currentExercise: output.exercise,
          })),
        },
        onError: failsWith("Failed to load exercises for mixed exercises"),
      },
    },

    mixedExerciseSelected: {
      on: {
        NEXT: [
          {
            guard: "hasNextMixedExercise",
            target: "mixedExercises",
            actions: { type: "stepMixedExercise", params: 1 },
          },
          BACK_TO_COURSE,
        ],
        PREV: [
          {
            guard: "hasPrevExercise",
            target: "mixedExercises",
            actions: { type: "stepMixedExercise", params: -1 },
          },
          BACK_TO_COURSE,
        ],
        ...LEAVE_EXERCISE,
      },
    },

    chapterCompleted: {
      entry: "emitChapterCompleted",
      on: {
        COMPLETE_MODULE: [SHOW_MODULE_SCORE, { target: "moduleCompleted" }],
        NEXT: "moduleSelected",
      },
    },

    moduleCompleted: {
      entry: "emitModuleCompleted",
      on: {
        COMPLETE_MODULE: [
          SHOW_MODULE_SCORE,
          {
            guard: "hasAModuleAbove",
            target: "moduleCompleted",
            actions: "selectParentModule",
            reenter: true,
          },
        ],
        NEXT: [{ guard: "endsOnCoursePage", ...BACK_TO_COURSE }, { target: "moduleSelected" }],
      },
    },

    loadAnyChapter: {
      invoke: {
        src: "fetchChapterWithHierarchyById",
        input: ({ event }) => {
          assertEvent(event, "LOAD_ANY_CHAPTER");
          return event.chapterId;
        },
        onDone: {
          target: "chapterSelected",
          actions: assign(({ event }) => {
            const { hierarchy, ...chapter } = event.output;
            return selection.jumpTo(hierarchy.parentModules, hierarchy.module, chapter);
          }),
        },
        onError: failsWith("Failed to load chapter"),
      },
    },

    loadAnyModule: {
      invoke: {
        src: "fetchModuleWithHierarchyById",
        input: ({ event }) => {
          assertEvent(event, "LOAD_ANY_MODULE");
          return event.moduleId;
        },
        onDone: {
          target: "moduleSelected",
          actions: assign(({ event }) => {
            const { hierarchy, ...module } = event.output;
            return selection.jumpTo(hierarchy.parentModules, module, null);
          }),
        },
        onError: failsWith("Failed to load module"),
      },
    },

    scoreShown: {
      on: {
        SELECT_COURSE,
        SELECT_CHAPTER: SELECT_CHAPTER_ANYWHERE,
        NEXT: [
          LEAVE_CHAPTER_SCORE,
          { guard: "endsOnCoursePage", ...BACK_TO_COURSE },
          { guard: "hasModule", target: "moduleSelected", actions: "selectParentModule" },
          { guard: "hasCourse", target: "idle" },
        ],
        PREV: [
          LEAVE_CHAPTER_SCORE,
          {
            guard: "hasModule",
            target: "moduleSelected",
            actions: ["emitModuleCompleted", assign({ justCompleted: "module" })],
          },
          { guard: "hasCourse", target: "idle" },
        ],
      },
    },

    error: { on: { RETRY: "load_courses" } },
  },
});

export type CourseActor = ActorRefFrom<typeof CourseStateMachine>;
export type CourseSnapshot = SnapshotFrom<typeof CourseStateMachine>;
