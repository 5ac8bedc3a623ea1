import { type ExerciseSource, KINDS } from "./exerciseKinds";

const isKind = (name: string): name is keyof typeof KINDS => Object.hasOwn(KINDS, name);

const CHAPTER_HEADING = /^# Chapter \d+\s*$/m;

/**
 * Reads a file of topics/ into its chapters. Each opens with a line "# Chapter 1" and has one line
 * per exercise:
 *
 *     kind | score | WORD | clue | THREE, OTHER, WORDS
 *
 * An exercise's id comes from its place in the file, so add new ones only at a chapter's end.
 */
export function parseLevel(text: string): ExerciseSource[][] {
  const [, ...chapters] = text.split(CHAPTER_HEADING);
  return chapters.map((chapter) =>
    chapter
      .split("\n")
      .filter((line) => line.trim())
      .map(parseLine),
  );
}

function parseLine(line: string): ExerciseSource {
  const [kind = "", score, word, clue, others, ...surplus] = line
    .split("|")
    .map((field) => field.trim());
  if (!isKind(kind) || !Number(score) || !word || !clue || !others || surplus.length > 0) {
    throw new Error(`Not a spelling exercise: ${line}`);
  }
  return {
    kind,
    score: Number(score),
    word,
    clue,
    others: others.split(/\s*,\s*/),
    questionNumber: kind === "consonants" ? undefined : "Q.",
  };
}
