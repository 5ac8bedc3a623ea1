// @vitest-environment jsdom
import { expect, test } from "vitest";
import { toggleOption } from "./courseFilters";
import { loadFilters } from "./storedFilters";

test.each([
  [["All"], "NVDA", ["NVDA"]],
  [["NVDA"], "JAWS", ["NVDA", "JAWS"]],
  [["NVDA"], "NVDA", ["All"]],
  [["NVDA", "JAWS"], "All", ["All"]],
  [["All"], "All", []],
])("%j with %s toggled is %j", (selected, value, expected) => {
  expect(toggleOption(selected, value)).toEqual(expected);
});

test("filters of an earlier version move to local storage, normalised", () => {
  const key = "learner.courseList.appliedFilters";
  localStorage.setItem(key, "{broken");
  sessionStorage.setItem(
    key,
    JSON.stringify({ screenReader: "NVDA,,all ,JAWS", os: "All", language: 7 }),
  );
  expect(loadFilters()).toEqual({ screenReader: "NVDA, JAWS" });
  expect(localStorage.getItem(key)).toBe('{"screenReader":"NVDA, JAWS"}');
  expect(sessionStorage.getItem(key)).toBeNull();
});
