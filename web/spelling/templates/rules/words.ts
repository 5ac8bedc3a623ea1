import type { ExerciseRecord } from "@/data/records/exercise";
import { shuffled } from "@/spelling/shuffled";

/** The first is the word, or the sentence, itself. */
export function acceptedAnswers({ data }: ExerciseRecord): string[] {
  return [data.templateData.correct ?? []].flat().map(String);
}

export function isAccepted(exercise: ExerciseRecord, answer: string): boolean {
  return acceptedAnswers(exercise).some((word) => word.toLowerCase() === answer.toLowerCase());
}

/** Letter by letter, as a voice or a screen reader must say it. */
export function spelledOut(word: string): string {
  return [...word].join(", ");
}

/** The letters in another order, unless they have no other. */
export function jumbled(word: string): string {
  const letters = [...word];
  if (new Set(letters).size < 2) return word;
  let result = word;
  while (result === word) result = shuffled(letters).join("");
  return result;
}
