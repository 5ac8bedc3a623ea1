/** From this match on a sentence passes in learn mode; only a whole match earns marks in a test. */
export const PASSING_MATCH = 80;

const wordsOf = (text: string) => new Set(text.toLowerCase().split(" "));
const tokensOf = (text: string) => text.match(/\w+|[^\w\s]/g) ?? [];

/** The share of the two texts' distinct words that both have. */
export function matchPercentage(sentence: string, answer: string): number {
  const [wanted, given] = [wordsOf(sentence), wordsOf(answer.trim())];
  const shared = [...wanted].filter((word) => given.has(word)).length;
  return Math.round((100 * shared) / (wanted.size + given.size - shared));
}

/** One line for each position at which the answer differs from the sentence. */
export function sentenceErrors(sentence: string, answer: string): string[] {
  const [wanted, given] = [tokensOf(sentence), tokensOf(answer)];
  return Array.from({ length: Math.max(wanted.length, given.length) }).flatMap((_, index) => {
    const [correct = "", entered = ""] = [wanted[index], given[index]];
    if (correct.toLowerCase() === entered.toLowerCase()) return [];
    if (!correct) return `"${entered}" is not in the sentence.`;
    if (!/\w/.test(correct)) return `The punctuation mark "${correct}" is missing.`;
    return entered ? `You typed "${entered}" for "${correct}".` : `"${correct}" is missing.`;
  });
}
