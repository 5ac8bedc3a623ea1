import type { ChapterRecord, CourseRecord, ModuleRecord } from "@/data/records/course";
import type { CourseContent } from "@/data/records/courseContent";
import type { CoursePayload } from "@/data/records/coursePayload";
import type { ExerciseRecord } from "@/data/records/exercise";
import { orderIndexOf } from "./orderIndex";

/** The part of the server's bundles that learners need, in the form in which it is stored. */
export function toLocalCourseRecords(bundles: CoursePayload[]): CourseContent {
  return {
    courses: bundles.map((bundle) => toCourse(bundle.course)),
    modules: bundles.flatMap((bundle) => bundle.modules.map(toModule)),
    chapters: bundles.flatMap((bundle) => bundle.chapters.map(toChapter)),
    exercises: bundles.flatMap((bundle) => bundle.exercises.map(toExercise)),
  };
}

function heading({ id, title, description, thumbnailUrl, data }: CourseRecord | ModuleRecord) {
  return { id, title, description, data, ...(thumbnailUrl ? { thumbnailUrl } : {}) };
}

function ordered<Custom extends { orderIndex?: number }>(custom: Custom | undefined) {
  return { ...custom, orderIndex: orderIndexOf(custom) };
}

function toCourse(course: CourseRecord): CourseRecord {
  return {
    ...heading(course),
    moduleIds: course.moduleIds,
    custom: course.custom,
    createdBy: course.createdBy,
    createdByName: course.createdByName,
    totalModules: course.totalModules,
    totalSubmodules: course.totalSubmodules,
    totalChapters: course.totalChapters,
    totalExercises: course.totalExercises,
  };
}

function toModule(module: ModuleRecord): ModuleRecord {
  const { submoduleIds, chapterIds } = module;
  return {
    ...heading(module),
    ...(submoduleIds && { submoduleIds }),
    ...(chapterIds && { chapterIds }),
    custom: ordered(module.custom),
  };
}

function toChapter(chapter: ChapterRecord): ChapterRecord {
  const { content, exerciseIds, custom } = chapter;
  return { ...heading(chapter), content, exerciseIds, custom: ordered(custom) };
}

function toExercise(exercise: ExerciseRecord): ExerciseRecord {
  const { id, question, description, notes, systemPreSteps, data } = exercise;
  const hasPreSteps = Array.isArray(systemPreSteps) && systemPreSteps.length > 0;
  return {
    id,
    question,
    ...(description ? { description } : {}),
    ...(notes ? { notes } : {}),
    data: {
      score: data.score,
      template: data.template,
      templateData: data.templateData,
      custom: ordered(data.custom),
      ...(hasPreSteps && { systemPreSteps }),
    },
  };
}
