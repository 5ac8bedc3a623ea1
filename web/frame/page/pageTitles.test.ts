import { expect, test } from "vitest";
import { formatExercisePageTitle, stripBrandPrefix } from "./pageTitles";

test.each([
  ["Quarnelight Solution – Course", "Course"],
  [" quarnelight solution-Login ", "Login"],
  ["Quarnelight Solution", "Quarnelight Solution"],
  ["Quarnelight Solution –", "Quarnelight Solution –"],
  [" ", "Tovali 2.0"],
])("%j is shown as %j", (title, shown) => expect(stripBrandPrefix(title)).toBe(shown));

test("an exercise page's title leaves out the parts that are blank", () => {
  expect(formatExercisePageTitle(" ", " Keys ", "Test")).toBe("Exercise (Test) — Keys");
  expect(formatExercisePageTitle("Quiz", " ", "")).toBe("Quiz");
});
