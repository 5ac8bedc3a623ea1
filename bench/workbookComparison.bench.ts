import { utils, write } from "@e965/xlsx";
import { expect, test } from "vitest";
import { compareFiles } from "@/practice/comparison/compareFiles";
import { recordFigure } from "./support/figures.ts";

const ROWS = 1000;
const COLUMNS = 20;

function workbook(lastValue: number): Uint8Array {
  const rows = Array.from({ length: ROWS }, (_, row) =>
    Array.from({ length: COLUMNS }, (_, column) =>
      column % 2 === 0 ? `Item ${row}-${column}` : row * column + 0.5,
    ),
  );
  rows.at(-1)?.splice(-1, 1, lastValue);
  const book = utils.book_new(utils.aoa_to_sheet(rows), "Data");
  return new Uint8Array(write(book, { type: "array", compression: true, bookSST: true }));
}

test("two workbooks of 20,000 cells compare within a second", async () => {
  const names = { envFileName: "work.xlsx", targetFileName: "target.xlsx" };
  const files = { ...names, envBytes: workbook(1), targetBytes: workbook(2) };

  const start = performance.now();
  const report = await compareFiles(files);
  const elapsed = performance.now() - start;

  recordFigure("Comparing two workbooks of 20,000 cells", elapsed, "ms", 1000);
  expect(report.differences.map(({ location }) => location)).toEqual(["Data!T1000"]);
});
