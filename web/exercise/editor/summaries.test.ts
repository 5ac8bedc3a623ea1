import { expect, it } from "vitest";
import { normalizeSummaries, summariesForSave } from "./summaries";

it("reads stored summaries of every age, and saves only the filled ones", () => {
  const rows = normalizeSummaries(
    [" Old text ", "", { title: " Keys ", description: 7 }, null],
    "c",
  );
  expect(rows.map(({ id }) => id)).toEqual([0, 1, 2, 3].map((index) => `c-summary-${index}`));
  expect(summariesForSave(rows)).toEqual([
    { title: "Summary 1", description: "Old text" },
    { title: "Keys", description: "" },
  ]);
  expect(normalizeSummaries(undefined)).toMatchObject([{ title: "", description: "" }]);
});
