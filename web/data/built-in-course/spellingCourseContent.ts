import {
  type BadgeRule,
  type ChapterRecord,
  type CourseRecord,
  type ModuleRecord,
  SELF_EVALUATION_CHAPTER_ID,
  SELF_EVALUATION_MODULE_ID,
  SPELLING_COURSE_ID,
} from "@/data/records/course";
import type { CourseContent } from "@/data/records/courseContent";
import type { ExerciseRecord } from "@/data/records/exercise";
import { toExerciseRecord } from "./exerciseKinds";
import { SPELLING_FEEDBACK } from "./feedback";
import { parseLevel } from "./parseLevel";
import { SELF_EVALUATION } from "./selfEvaluation";
// Inlined, because a stored record outlives the hashed file names of one build.
import picture from "./spelling-course.svg?inline";
import { stableUuid } from "./stableUuid";
import { TOPICS, type Topic } from "./topics";

const levelFiles = import.meta.glob<string>("./topics/*/*.txt", {
  query: "?raw",
  import: "default",
  eager: true,
});

function badgeRule(gold: number, silver: number): BadgeRule[] {
  return [
    { score: gold, badge: "Gold" },
    { score: silver, badge: "Silver" },
    { score: 100, badge: "Bronze" },
  ];
}

/**
 * The spelling course's records, built anew on each call: they are needed only while they are
 * stored or compared, and nothing holds them afterwards.
 */
export function buildSpellingCourse(): CourseContent {
  const modules: ModuleRecord[] = [];
  const chapters: ChapterRecord[] = [];
  const exercises: ExerciseRecord[] = [];

  function addModule(module: ModuleRecord): string {
    modules.push({
      ...module,
      description: module.description ?? "",
      thumbnailUrl: picture,
      data: { template: "STDashboardModule", ...module.data },
      custom: module.custom ?? { badgeRule: badgeRule(300, 200) },
    });
    return module.id;
  }

  function addChapter(
    id: string,
    number: number,
    chapterExercises: ExerciseRecord[],
    scorePageTemplate: string,
  ): string {
    exercises.push(...chapterExercises);
    chapters.push({
      id,
      title: `Chapter ${number}`,
      description: "",
      exerciseIds: chapterExercises.map((exercise) => exercise.id),
      data: { showScoreAtEnd: true, scorePageTemplate },
      custom: {},
    });
    return id;
  }

  function addSelfEvaluation(): string {
    const selfEvaluation = SELF_EVALUATION.map((source, index) =>
      toExerciseRecord(`exercise${String(index + 1).padStart(2, "0")}-self-evaluation`, source),
    );
    return addModule({
      id: SELF_EVALUATION_MODULE_ID,
      title: "Self-Evaluation",
      data: { sendToDashboardOnCompletion: true },
      chapterIds: [
        addChapter(SELF_EVALUATION_CHAPTER_ID, 1, selfEvaluation, "st-self-evaluation-result"),
      ],
      custom: { badgeRule: badgeRule(1000, 500) },
    });
  }

  function addChaptersOf(level: string): string[] {
    return parseLevel(levelFiles[`./topics/${level}.txt`] ?? "").map((sources, chapterIndex) => {
      const chapter = `${level}/${chapterIndex + 1}`;
      const chapterExercises = sources.map((source, index) =>
        toExerciseRecord(`exercise-${stableUuid(`${chapter}/${index + 1}`)}`, source),
      );
      return addChapter(
        `chapter-${stableUuid(chapter)}`,
        chapterIndex + 1,
        chapterExercises,
        "st-exercise-result",
      );
    });
  }

  function addTopic({ folder, title, description, levels, unusedLevels = 0 }: Topic): string {
    const levelName = (index: number) => `${folder}/level-${index + 1}`;
    const submoduleIds = Array.from({ length: levels.length + unusedLevels }, (_, index) =>
      stableUuid(levelName(index)),
    );
    const id = addModule({ id: stableUuid(folder), title, description, submoduleIds });
    for (const [index, level] of levels.entries()) {
      const name = levelName(index);
      addModule({ id: stableUuid(name), ...level, chapterIds: addChaptersOf(name) });
    }
    return id;
  }

  const moduleIds = [addSelfEvaluation(), ...TOPICS.map(addTopic)];
  const course: CourseRecord = {
    id: SPELLING_COURSE_ID,
    title: "Learn Spellings",
    description: "Learn Spellings",
    thumbnailUrl: picture,
    moduleIds,
    data: { template: "STDashboardCourse", hideCompleteBtn: true },
    custom: {
      spellingTool: {
        class: "ST-course-styling",
        badge: ["Bronze", "Silver", "Gold"],
        feedback: SPELLING_FEEDBACK,
      },
    },
    totalModules: TOPICS.length,
    totalExercises: exercises.length,
  };
  return { courses: [course], modules, chapters, exercises };
}
