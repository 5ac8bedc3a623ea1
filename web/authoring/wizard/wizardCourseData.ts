import type {
  ChapterContent,
  ChapterCustom,
  ChapterRecord,
  CourseCustom,
  CourseRecord,
  ModuleCustom,
  ModuleRecord,
  PresentationData,
} from "@/data/records/course";
import type { CoursePayload, PayloadCourse } from "@/data/records/coursePayload";
import type { ExerciseRecord } from "@/data/records/exercise";
import { isPlaceholderReference } from "@/resources/pictures/coursePictures";

type CourseSettings = CourseCustom & {
  screenReader?: string;
  os?: string;
  /** An older name of `os`. */
  operatingSystem?: string;
};

export type WizardCourse = Omit<CourseRecord, "custom" | "data"> & {
  custom: CourseSettings;
  data: PresentationData & CourseSettings;
};

export type WizardModule = Omit<ModuleRecord, "custom" | "data"> & {
  data: PresentationData & ModuleCustom;
};

export type WizardChapter = Omit<ChapterRecord, "custom" | "data" | "exerciseIds"> & {
  data: PresentationData & ChapterCustom;
  exerciseIds?: string[];
};

/** The loaded course as the wizard's steps read it: each record's custom fields are in `data`. */
export interface WizardCourseData {
  course: WizardCourse;
  modules: WizardModule[];
  chapters: WizardChapter[];
  exercises: ReturnType<typeof toWizardExercise>[];
}

const unlessEmpty = <Item>(list?: Item[]) => (list?.length ? list : undefined);

function basics({ id, title, description, thumbnailUrl }: Omit<ModuleRecord, "custom">) {
  return {
    id,
    title,
    description: description ?? "",
    thumbnailUrl: isPlaceholderReference(thumbnailUrl) ? undefined : thumbnailUrl?.trim(),
  };
}

function toWizardCourse(course: PayloadCourse, modules: ModuleRecord[]): WizardCourse {
  const { moduleIds = [], screenReader, os } = course;
  const subModuleIds = new Set(modules.flatMap((module) => module.submoduleIds ?? []));
  const custom = { ...course.custom, ...(screenReader && { screenReader }), ...(os && { os }) };
  return {
    ...basics(course),
    moduleIds: unlessEmpty(moduleIds.filter((id) => !subModuleIds.has(id))) ?? moduleIds,
    custom,
    data: { showScoreAtEnd: true, ...custom },
  };
}

function toWizardModule(module: ModuleRecord): WizardModule {
  const submoduleIds = unlessEmpty(module.submoduleIds);
  return {
    ...basics(module),
    data: { showScoreAtEnd: true, sendToDashboardOnCompletion: false, ...module.custom },
    ...(submoduleIds ? { submoduleIds } : { chapterIds: unlessEmpty(module.chapterIds) }),
  };
}

function toWizardContent(content?: ChapterContent, thumbnail?: string): ChapterContent | undefined {
  const videos = unlessEmpty(content?.videos)?.map(({ url, title }) => ({
    url: url ?? "",
    thumbnail,
    title,
  }));
  const texts = unlessEmpty(content?.texts)?.map((text) => ({
    sectionTitle: text.sectionTitle,
    content: [text.content ?? []].flat(),
    attachments: unlessEmpty(text.attachments),
  }));
  return (videos ?? texts) && { videos, texts };
}

export function toWizardChapter(chapter: ChapterRecord): WizardChapter {
  const fields = basics(chapter);
  return {
    ...fields,
    data: { showScoreAtEnd: true, ...chapter.custom },
    content: toWizardContent(chapter.content, fields.thumbnailUrl),
    exerciseIds: unlessEmpty(chapter.exerciseIds),
  };
}

function toWizardExercise(exercise: ExerciseRecord) {
  const { template, templateData, score, custom } = exercise.data;
  const filledFields = Object.entries({ ...templateData, type: template }).filter(
    ([, value]) => !Array.isArray(value) || value.length > 0,
  );
  return {
    id: exercise.id,
    question: exercise.question,
    description: exercise.description || undefined,
    notes: exercise.notes || undefined,
    data: {
      template,
      templateData: Object.fromEntries(filledFields),
      score,
      custom,
      preparatorySteps: unlessEmpty(exercise.systemPreSteps),
    },
  };
}

export function toWizardCourseData(payload: CoursePayload): WizardCourseData {
  const { course, modules, chapters, exercises } = payload;
  return {
    course: toWizardCourse(course, modules),
    modules: modules.map(toWizardModule),
    chapters: chapters.map(toWizardChapter),
    exercises: chapters
      .flatMap(({ exerciseIds }) => exercises.filter(({ id }) => exerciseIds?.includes(id)))
      .map(toWizardExercise),
  };
}
