import { expect, it } from "vitest";
import { pageButtons } from "./tableRules";

it.each([
  [1, 10, "1 2 … 10"],
  [3, 10, "1 2 3 4 … 10"],
  [5, 10, "1 … 4 5 6 … 10"],
  [10, 10, "1 … 9 10"],
  [1, 0, ""],
])("on page %i of %i the buttons are %j", (page, pageCount, expected) => {
  const labels = pageButtons(page, pageCount).map(
    ({ number, followsGap }) => `${followsGap ? "… " : ""}${number}`,
  );
  expect(labels.join(" ")).toBe(expected);
});
