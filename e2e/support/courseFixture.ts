import { mkdir, writeFile } from "node:fs/promises";
import { dirname, join } from "node:path";

/** Any further field of the authoring requests may be given; see server/samples/README.md. */
type Fields = Record<string, unknown>;

export interface ExerciseFixture extends Fields {
  id: string;
  kind: "conceptual" | "actionBased" | "dynamicAnswer";
  question: string;
}

export interface ChapterFixture extends Fields {
  id: string;
  name: string;
  /** The module or sub-module that holds the chapter. */
  subModuleId: string;
  exercises?: ExerciseFixture[];
}

export interface ModuleFixture extends Fields {
  id: string;
  name: string;
  subModules?: ModuleFixture[];
}

export interface CourseFixture extends Fields {
  id: string;
  courseName: string;
  modules: ModuleFixture[];
  chapters: ChapterFixture[];
  /** File contents by media key. */
  media?: Record<string, string | Uint8Array>;
}

/** A short-answer question worth one mark. */
export function shortAnswer(id: string, question: string, answer: string): ExerciseFixture {
  return { id, kind: "conceptual", type: "short_answer", question, answer, score: "1" };
}

/** Lays the courses out as the server's samples folder. */
export async function writeCourseFixtures(folder: string, courses: CourseFixture[]): Promise<void> {
  const write = async (path: string, content: string | Uint8Array) => {
    await mkdir(dirname(join(folder, path)), { recursive: true });
    await writeFile(join(folder, path), content);
  };
  for (const { id, chapters, media = {}, ...course } of courses) {
    await write(`courses/${id}/course.json`, JSON.stringify(course));
    for (const [index, chapter] of chapters.entries()) {
      const name = String(index).padStart(4, "0");
      await write(`courses/${id}/chapters/${name}.json`, JSON.stringify(chapter));
    }
    for (const [key, content] of Object.entries(media)) await write(`media/${key}`, content);
  }
}
