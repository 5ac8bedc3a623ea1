import { isNotFound } from "@/authoring/api/authoringRequest";
import {
  type ChapterAddress,
  createChapter,
  createExercise,
  deleteChapter,
  deleteExercise,
  updateChapter,
  updateExercise,
} from "@/authoring/api/courseApi";
import type { ModuleFormValue } from "@/authoring/wizard/modules/moduleValues";
import type { WizardCourseData } from "@/authoring/wizard/wizardCourseData";
import type { ChapterFormValue } from "@/exercise/editor/chaptersForm";
import { type ExerciseEditorItem, hasQuestionText } from "@/exercise/editor/editorItem";
import { exerciseBody } from "@/exercise/editor/payloads";
import { chapterPlaces } from "./chapterValues";
import { withoutBlankOptions } from "./panels/questionPreview";

/** The new chapters that earlier attempts have sent, by id. Any of them may be on the server. */
export type SentChapters = Map<string, { address: ChapterAddress; questionIds: string[] }>;

interface SaveContext {
  courseId: string;
  modules: ModuleFormValue[];
  /** The course being edited; null while a new one is created. */
  existing: WizardCourseData | null;
  sent: SentChapters;
}

const questionIdsOf = ({ exercises }: ChapterFormValue) =>
  exercises.items.filter(hasQuestionText).map(({ id }) => id);

/** Deletes what a half-failed save has left on the server and the creator has removed since. */
async function withdrawRemoved(chapters: ChapterFormValue[], sent: SentChapters) {
  const deletions = [...sent.values()].flatMap(({ address, questionIds }) => {
    const chapter = chapters.find(({ id }) => id === address.chapterId);
    if (!chapter) return deleteChapter(address);
    const kept = questionIdsOf(chapter);
    return questionIds.filter((id) => !kept.includes(id)).map((id) => deleteExercise(address, id));
  });
  await Promise.all(
    deletions.map((deletion) =>
      deletion.catch((error) => {
        if (!isNotFound(error)) throw error;
      }),
    ),
  );
}

/**
 * The chapter's body cannot carry dynamic-answer questions and numbers the others without them.
 * So each is created by itself, and the questions behind it are moved to make room.
 */
async function addDynamicAnswers(address: ChapterAddress, items: ExerciseEditorItem[]) {
  let isBehindOne = false;
  for (const [orderIndex, item] of items.filter(hasQuestionText).entries()) {
    const body = exerciseBody({ ...item, orderIndex }, items, address.chapterId);
    if (item.kind === "dynamicAnswer") {
      await createExercise(address, body);
      isBehindOne = true;
    } else if (isBehindOne) {
      await updateExercise(address, item.id, body);
    }
  }
}

async function saveChapter(chapter: ChapterFormValue, orderIndex: number, context: SaveContext) {
  const { courseId, modules, existing, sent } = context;
  const moduleId = chapterPlaces(modules).find(
    ({ value }) => value === chapter.subModuleId,
  )?.moduleId;
  if (!moduleId) throw new Error(`Could not find module for subModuleId: ${chapter.subModuleId}`);
  const address = { courseId, moduleId, chapterId: chapter.id };
  if (existing?.chapters.some(({ id }) => id === chapter.id)) {
    await updateChapter(address, chapter);
    return;
  }
  const items = chapter.exercises.items.map(withoutBlankOptions);
  sent.set(chapter.id, { address, questionIds: questionIdsOf(chapter) });
  await createChapter(courseId, moduleId, { ...chapter, exercises: { items }, orderIndex });
  await addDynamicAnswers(address, items);
}

/** Sends all chapters at once. Sending them again after a failure creates no second copies. */
export async function saveChapters(chapters: ChapterFormValue[], context: SaveContext) {
  await withdrawRemoved(chapters, context.sent);
  const nextOrderIndex = new Map(
    context.existing?.modules.map(({ id, chapterIds }) => [id, chapterIds?.length ?? 0]),
  );
  await Promise.all(
    chapters.map((chapter) => {
      const orderIndex = nextOrderIndex.get(chapter.subModuleId) ?? 0;
      nextOrderIndex.set(chapter.subModuleId, orderIndex + 1);
      return saveChapter(chapter, orderIndex, context);
    }),
  );
}
