import { expect, test } from "vitest";
import { searchSummary } from "./topicSearch";

test.each([
  ["shortcut", "3 results found for shortcut"],
  ["HELP", "28 results found for HELP"],
  ["release", "20 results found for release"],
  ["offline", "1 result found for offline"],
  ["password", "No topics found for password"],
])("a search for %s", (query, summary) => {
  expect(searchSummary(query)).toBe(summary);
});
