import { expect, test } from "vitest";
import { matchPercentage, sentenceErrors } from "./sentences";
import { jumbled } from "./words";

test("a word is never jumbled into its own order, unless it has no other", () => {
  for (let run = 0; run < 50; run++) expect(jumbled("ON")).toBe("NO");
  expect(["AAA", "I", ""].map(jumbled)).toEqual(["AAA", "I", ""]);
});

test("sentences match by their distinct words and differ by position", () => {
  expect(matchPercentage("a b c d e f g h i", " A b c d e f g h x ")).toBe(80);
  expect(sentenceErrors("Yes, we read.", "yes we")).toEqual([
    'The punctuation mark "," is missing.',
    '"we" is missing.',
    '"read" is missing.',
    'The punctuation mark "." is missing.',
  ]);
});
