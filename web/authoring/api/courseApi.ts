import type { PayloadCourse } from "@/data/records/coursePayload";
import { apiPath } from "@/data/server/apiPath";
import type { ChapterFormValue } from "@/exercise/editor/chaptersForm";
import {
  buildChapterExercisesPayload,
  type ConceptualPayload,
  type ExerciseBody,
} from "@/exercise/editor/payloads";
import { summariesForSave } from "@/exercise/editor/summaries";
import { authoringRequest } from "./authoringRequest";
import { type CourseInformationValues, courseInformationBody } from "./courseInformation";

export interface ModulePayload {
  id: string;
  name: string;
  duration: string;
  goal: string;
  badge: string;
  orderIndex: number;
  subModules: {
    id: string;
    name: string;
    duration: string;
    learningObjectives: string;
    orderIndex: number;
  }[];
}

/** `moduleId` is the chapter's module or its sub-module; the server takes either. */
export interface ChapterAddress {
  courseId: string;
  moduleId: string;
  chapterId: string;
}

const modulePath = (courseId: string, moduleId: string) =>
  apiPath`/course/${courseId}/module/${moduleId}`;

const chapterPath = ({ courseId, moduleId, chapterId }: ChapterAddress) =>
  modulePath(courseId, moduleId) + apiPath`/chapter/${chapterId}`;

const exercisePath = (chapter: ChapterAddress, exerciseId: string) =>
  chapterPath(chapter) + apiPath`/exercise/${exerciseId}`;

export const createCourse = (values: CourseInformationValues) =>
  authoringRequest<PayloadCourse>("POST", "/course", courseInformationBody(values));

export const updateCourse = (courseId: string, values: CourseInformationValues) =>
  authoringRequest<PayloadCourse>(
    "PATCH",
    apiPath`/course/${courseId}`,
    courseInformationBody(values),
  );

export const createModule = (courseId: string, module: ModulePayload) =>
  authoringRequest("POST", apiPath`/course/${courseId}/module`, module);

export const updateModule = (courseId: string, { id, ...changes }: ModulePayload) =>
  authoringRequest("PATCH", modulePath(courseId, id), changes);

export const deleteModule = (courseId: string, moduleId: string) =>
  authoringRequest("DELETE", modulePath(courseId, moduleId));

/** A question that had another type before still holds that type's `correctAnswer`. */
function normaliseShortAnswer(item: ConceptualPayload): ConceptualPayload {
  return item.type === "short_answer" && item.answer
    ? { ...item, correctAnswer: item.answer }
    : item;
}

function chapterChanges(chapter: ChapterFormValue) {
  const { name, subModuleId, goal, prerequisites, materials, summaries } = chapter;
  return { name, subModuleId, goal, prerequisites, materials, review: summariesForSave(summaries) };
}

export function createChapter(
  courseId: string,
  moduleId: string,
  chapter: ChapterFormValue & { orderIndex: number },
) {
  const exercises = buildChapterExercisesPayload(chapter.exercises.items, chapter.id);
  return authoringRequest("POST", `${modulePath(courseId, moduleId)}/chapter`, {
    id: chapter.id,
    ...chapterChanges(chapter),
    exercises: { ...exercises, conceptual: exercises.conceptual.map(normaliseShortAnswer) },
    orderIndex: chapter.orderIndex,
  });
}

/** Leaves the chapter's exercises and its position as they are. */
export const updateChapter = (address: ChapterAddress, chapter: ChapterFormValue) =>
  authoringRequest("PATCH", chapterPath(address), chapterChanges(chapter));

export const deleteChapter = (address: ChapterAddress) =>
  authoringRequest("DELETE", chapterPath(address));

const normalised = (body: ExerciseBody): ExerciseBody =>
  body.exerciseType === "conceptual"
    ? { ...body, conceptual: normaliseShortAnswer(body.conceptual) }
    : body;

export const createExercise = (chapter: ChapterAddress, body: ExerciseBody) =>
  authoringRequest("POST", `${chapterPath(chapter)}/exercise`, {
    chapterId: chapter.chapterId,
    ...normalised(body),
  });

export const updateExercise = (chapter: ChapterAddress, exerciseId: string, body: ExerciseBody) =>
  authoringRequest("PATCH", exercisePath(chapter, exerciseId), normalised(body));

export const deleteExercise = (chapter: ChapterAddress, exerciseId: string) =>
  authoringRequest("DELETE", exercisePath(chapter, exerciseId));
