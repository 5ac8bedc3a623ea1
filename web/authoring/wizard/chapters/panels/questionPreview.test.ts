import { expect, it } from "vitest";
import { blankConceptualItem } from "@/exercise/editor/blankItems";
import { marksLabel, optionsAndAnswer } from "./questionPreview";

it("letters the answer from the options that are shown", () => {
  const options = ["Tab", " ", "Enter"].map((text) => ({ text, isCorrect: text === "Enter" }));
  expect(optionsAndAnswer({ ...blankConceptualItem(), options })).toEqual({
    options: ["a. Tab", "b. Enter"],
    answer: "B",
  });
});

it("labels only scores above zero", () => {
  expect(["1", " 2.50", "0", "-2", "abc"].map(marksLabel)).toEqual([
    "1 mark",
    "2.5 marks",
    ...Array(3),
  ]);
});
