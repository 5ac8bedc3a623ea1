import { type ExerciseSource, KINDS } from "./exerciseKinds";

const isKind = (name: string): name is keyof typeof KINDS => Object.hasOwn(KINDS, name);

const CHAPTER_HEADING = /^# Chapter \d+\s*$/m;

/**
 * Reads a file of topics/ into its chapters. Each opens with a line "# Chapter 1" and has one line
 * per exercise:
 *
 *     kind | score | WORD | clue | THREE, OTHER, WORDS
 *
 * The other words are the wrong choices of a "spot" exercise. Elsewhere they are related words and
 * may be left out: a chapter has one theme, so the next three of its words serve.
 *
 * An exercise's id comes from its place in the file, so add new ones only at a chapter's end.
 */
export function parseLevel(text: string): ExerciseSource[][] {
  const [, ...chapters] = text.split(CHAPTER_HEADING);
  return chapters.map((chapter) =>
    chapter
      .split("\n")
      .filter((line) => line.trim())
      .map(parseLine)
      .map(withRelatedWords),
  );
}

function withRelatedWords(source: ExerciseSource, index: number, chapter: ExerciseSource[]) {
  if (source.others.length > 0) return source;
  const following = [...chapter, ...chapter].slice(index + 1, index + 4);
  return { ...source, others: following.map(({ word }) => word) };
}

function parseLine(line: string): ExerciseSource {
  const [kind = "", score, word, clue, others, ...surplus] = line
    .split("|")
    .map((field) => field.trim());
  const lacksChoices = kind === "spot" && !others;
  if (!isKind(kind) || !Number(score) || !word || !clue || lacksChoices || surplus.length > 0) {
    throw new Error(`Not a spelling exercise: ${line}`);
  }
  return {
    kind,
    score: Number(score),
    word,
    clue,
    others: others?.split(/\s*,\s*/) ?? [],
    questionNumber: kind === "consonants" ? undefined : "Q.",
  };
}
