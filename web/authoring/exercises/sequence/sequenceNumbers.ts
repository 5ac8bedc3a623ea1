import { countOf } from "@/authoring/plural";

/** What is wrong with each entry's number. They must be 1 to the number of entries, once each. */
export function sequenceProblems(texts: string[], noun: string): (string | undefined)[] {
  const numbers = texts.map(Number);
  return numbers.map((number, index) => {
    if (!texts[index]) return "Enter a sequence number.";
    if (number < 1 || number > texts.length) {
      return `Enter a whole number between 1 and ${texts.length}.`;
    }
    return numbers.indexOf(number) === numbers.lastIndexOf(number)
      ? undefined
      : `Number ${number} is assigned to more than one ${noun}.`;
  });
}

export function inSequence<Entry>(entries: Entry[], texts: string[]): Entry[] {
  return entries
    .map((entry, index) => ({ entry, number: Number(texts[index]) }))
    .sort((a, b) => a.number - b.number)
    .map(({ entry }) => entry);
}

/** "1 step needs", "2 steps need" */
export const countInNeed = (count: number, noun: string) =>
  `${countOf(count, noun)} ${count === 1 ? "needs" : "need"}`;
