import type { ChapterRecord } from "@/data/records/course";
import type { ExerciseRecord } from "@/data/records/exercise";
import { downloadsOf } from "@/exercise/files/preSteps";
import type { CourseFileScope } from "./courseFileScope";
import { type CourseFile, storedNameOf } from "./coursePaths";

/** One file to have on disk. */
export interface CourseFileTask extends CourseFile {
  mediaKey: string;
}

function exerciseFiles(exercises: ExerciseRecord[], type: "reference" | "target") {
  return exercises
    .filter(({ id }) => id)
    .flatMap((exercise) =>
      downloadsOf(exercise, type).map((file) => ({ ...file, type, ownerId: exercise.id })),
    );
}

function collectMaterialDocuments(chapters: ChapterRecord[]): CourseFileTask[] {
  const documents = new Map<string, CourseFileTask>();
  const attachments = chapters
    .flatMap((chapter) => chapter.content?.texts ?? [])
    .flatMap((text) => text.attachments ?? []);
  for (const { id, type, mediaKey, fileName } of attachments) {
    if (type !== "document" || !id || !mediaKey || !fileName || documents.has(id)) continue;
    documents.set(id, { type: "material", ownerId: id, filename: fileName, mediaKey });
  }
  return [...documents.values()];
}

/** Every file that a course needs. Of several that would share a path, the first stays. */
export function planCourseFileTasks(scope: CourseFileScope): CourseFileTask[] {
  const { courseExercises, chaptersForCourse } = scope;
  const wanted: CourseFileTask[] = [
    ...courseExercises
      .flatMap((exercise) => downloadsOf(exercise, "environment"))
      .map((file) => ({ ...file, type: "environment" as const })),
    ...exerciseFiles(courseExercises, "reference"),
    ...exerciseFiles(courseExercises, "target"),
    ...collectMaterialDocuments(chaptersForCourse),
  ];
  const plan = new Map<string, CourseFileTask>();
  for (const task of wanted) {
    const place = `${task.type}/${storedNameOf(task)}`;
    const planned = plan.get(place);
    if (!planned) {
      plan.set(place, task);
    } else if (task.type === "environment" && planned.mediaKey !== task.mediaKey) {
      console.warn(
        `[courseDownload] Warning: "${task.filename}" has multiple environmentMediaKeys. Using first.`,
      );
    }
  }
  return [...plan.values()];
}
