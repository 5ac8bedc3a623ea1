import type { ExerciseRecord } from "@/data/records/exercise";
import type { LearningMode } from "@/data/records/learningMode";
import type { NewProgressAction } from "@/data/records/progress";
import { type CourseFixture, shortAnswer } from "../support/courseFixture.ts";
import type { LocalServer } from "../support/localServer.ts";

export const COURSE_ID = "typing";

export const EXERCISE_IDS = ["a1", "a2", "a3", "b1", "b2", "b3"];

/** Exercise "a1" lies in chapter "a". */
export const chapterOf = (exerciseId: string) => exerciseId.charAt(0);

export const COURSE: CourseFixture = {
  id: COURSE_ID,
  courseName: "Typing",
  modules: [{ id: "keys", name: "Keys" }],
  chapters: ["a", "b"].map((id) => ({
    id,
    name: `Chapter ${id}`,
    subModuleId: "keys",
    exercises: EXERCISE_IDS.filter((exerciseId) => chapterOf(exerciseId) === id).map((exerciseId) =>
      shortAnswer(exerciseId, `Type ${exerciseId}`, exerciseId),
    ),
  })),
};

let lastMoment = 0;

/** The present, but never the same twice, so that any two answers have a newer one. */
export function nextMoment(): Date {
  lastMoment = Math.max(lastMoment + 1, Date.now());
  return new Date(lastMoment);
}

export function answerTo(
  id: string,
  score: number,
  mode: LearningMode = "learn",
): NewProgressAction {
  const exercise: ExerciseRecord = {
    id,
    question: `Type ${id}`,
    data: { score: 1, template: "text-answer", templateData: { correct: id } },
    hierarchy: { courseId: COURSE_ID, moduleIds: ["keys"], chapterId: chapterOf(id) },
  };
  const data = { score, userAnswer: `worth ${score}`, exercise };
  return {
    id,
    type: "EXERCISE_COMPLETE",
    courseId: COURSE_ID,
    mode,
    timestamp: nextMoment(),
    data,
  };
}

/** The score of each answered exercise, by its id. */
export function scoresOf(
  actions: Pick<NewProgressAction, "id" | "type" | "data">[],
): Record<string, number | undefined> {
  const answers = actions.filter((action) => action.type === "EXERCISE_COMPLETE");
  return Object.fromEntries(answers.map((action) => [action.id, action.data?.score]));
}

export async function scoresOnServer(
  server: LocalServer,
  token: string,
  mode: LearningMode = "learn",
) {
  const path = `/user-progress-actions/get/${COURSE_ID}?version=0&mode=${mode}`;
  const { data } = await server.call<{ data?: { details: NewProgressAction[] } }>("GET", path, {
    token,
  });
  return scoresOf(data?.details ?? []);
}
