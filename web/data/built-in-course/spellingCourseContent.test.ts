import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import type { ExerciseRecord } from "@/data/records/exercise";
import { buildSpellingCourse } from "./spellingCourseContent";

const {
  courses: [spellingToolCourse],
  modules: spellingCourseModules,
  chapters: spellingCourseChapter,
  exercises: spellingCourseExcercises,
} = buildSpellingCourse();

const wordList = (name: string) =>
  new Set(readFileSync(`/usr/share/dict/${name}`, "utf8").toUpperCase().split("\n"));

function tally(values: unknown[]): Record<string, number> {
  const counts: Record<string, number> = {};
  for (const value of values) counts[String(value)] = (counts[String(value)] ?? 0) + 1;
  return counts;
}

function byIds<T extends { id: string }>(records: T[], ids: string[] = []): T[] {
  return records.filter(({ id }) => ids.includes(id));
}

const answerOf = ({ data }: ExerciseRecord) => String(data.templateData?.correct);

/** The exercises of each topic, level by level. */
const topics = byIds(spellingCourseModules, spellingToolCourse?.moduleIds)
  .filter((module) => module.submoduleIds)
  .map((topic) => ({
    title: topic.title,
    levels: byIds(spellingCourseModules, topic.submoduleIds).map((level) =>
      byIds(spellingCourseChapter, level.chapterIds).flatMap((chapter) =>
        byIds(spellingCourseExcercises, chapter.exerciseIds),
      ),
    ),
  }));

it("has the course's full size and mix", () => {
  expect(spellingCourseModules).toHaveLength(19);
  expect(tally(spellingCourseChapter.map((chapter) => chapter.exerciseIds?.length))).toEqual({
    10: 1,
    11: 1,
    12: 1,
    15: 147,
    16: 1,
  });
  expect(tally(spellingCourseExcercises.map(({ data }) => data.score))).toEqual({
    5: 428,
    7: 977,
    10: 849,
  });
  expect(tally(spellingCourseExcercises.map(({ question }) => question))).toEqual({
    "Listen to the word and type": 897,
    "Listen to the word and type.": 2,
    "Spot the right spelling": 451,
    "Spot the right spelling.": 2,
    Unscramble: 448,
    "Missing Vowels": 227,
    "Missing Consonants": 226,
    Homophones: 1,
  });
});

it("asks each level's own kind of question, in the counts of its chapters", () => {
  expect(tally(spellingCourseExcercises.map(({ data }) => data.template))).toEqual({
    "st-fill-in-the-blank": 1347,
    "fill-in-the-blank-missing": 453,
    "st-mcq-single": 454,
  });
  const levelsOf = (index: number) => topics.flatMap(({ levels }) => levels[index] ?? []);
  const mixOf = (index: number) => tally(levelsOf(index).map(({ question }) => question));
  expect([0, 1, 2, 3, 4].map((index) => levelsOf(index).length)).toEqual([447, 450, 450, 450, 447]);
  expect([mixOf(0), mixOf(1)]).toEqual([
    { "Listen to the word and type": 447 },
    { "Listen to the word and type": 450 },
  ]);
  expect(mixOf(2)).toEqual({ "Missing Vowels": 225, "Missing Consonants": 225 });
  expect(mixOf(3)).toEqual({ "Spot the right spelling": 450 });
  expect(mixOf(4)).toEqual({ Unscramble: 446, "Spot the right spelling": 1 });
  for (const { levels } of topics) {
    for (const level of levels.slice(2, 3).flat()) {
      expect(level.data.templateData?.showVowels).toBe(level.question === "Missing Consonants");
    }
  }
});

it("keeps its ids, to which learners' stored progress refers", () => {
  const records = [...spellingCourseModules, ...spellingCourseChapter, ...spellingCourseExcercises];
  const ids = records.map(({ id }) => id);
  expect(new Set(ids).size).toBe(ids.length);
  expect(createHash("sha256").update(ids.join()).digest("hex")).toMatchInlineSnapshot(
    `"4386c7b42badad057b82feb6bf9496d9436fb8628174baf29103eba765984707"`,
  );
});

describe.each(topics)("$title", ({ levels }) => {
  const exercises = levels.flat();

  it("repeats no word and no clue, and its words grow longer", () => {
    const texts = exercises.flatMap((exercise) => [answerOf(exercise), exercise.description]);
    expect(Object.entries(tally(texts)).filter(([, count]) => count > 1)).toEqual([]);

    // The last two levels differ in their task, not in the length of their words.
    const lengths = levels.slice(0, 4).map((level) => level.map(answerOf).join("").length);
    expect(lengths).toEqual(lengths.toSorted((a, b) => a - b));
    expect(levels[0]?.map(answerOf).filter((word) => word.length > 5)).toEqual([]);
  });

  it("asks only fair questions", () => {
    const lists = [wordList("british-english"), wordList("american-english")];
    const faults = exercises.flatMap((exercise) => {
      const word = answerOf(exercise);
      const { showVowels, incorrect } = exercise.data.templateData ?? {};
      const rules = {
        "is letters only": /^[A-Z]+$/.test(word),
        "is spelled alike everywhere": lists.every((list) => list.has(word)),
        "is not given away by its clue": !exercise.description?.toUpperCase().includes(word),
        "has letters to show and to ask for":
          showVowels === undefined || (/[AEIOU]/.test(word) && /[^AEIOU]/.test(word)),
        "has three different wrong choices": !incorrect || new Set([word, ...incorrect]).size === 4,
        // This one exercise offers other words in place of misspellings.
        "has no accepted spelling among its wrong choices":
          word === "COACH" || !incorrect?.some((wrong) => lists.some((list) => list.has(wrong))),
      };
      return Object.entries(rules).flatMap(([rule, holds]) => (holds ? [] : `${word} ${rule}`));
    });
    expect(faults).toEqual([]);
  });
});
