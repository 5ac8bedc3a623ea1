import { cellPosition, type SheetModel } from "./workbookModel";

const MAX_SHEETS = 30;
const MAX_ROWS = 400;
const MAX_COLUMNS = 52;

const countFrom = (first: number, length: number) =>
  Array.from({ length }, (_, offset) => first + offset);

function sheetLines({ name, bounds, cells }: SheetModel): string[] {
  const rows = bounds.maxRow - bounds.minRow + 1;
  const columns = bounds.maxCol - bounds.minCol + 1;
  const textAt = (row: number, column: number) =>
    (cells.get(cellPosition(row, column))?.displayText ?? "").trim().replace(/\r?\n|[\r\t]/g, " ");
  const shownColumns = countFrom(bounds.minCol, Math.min(columns, MAX_COLUMNS));
  const lines = countFrom(bounds.minRow, Math.min(rows, MAX_ROWS)).map((row) =>
    shownColumns.map((column) => textAt(row, column)).join("\t"),
  );
  if (rows > MAX_ROWS || columns > MAX_COLUMNS) {
    lines.push(
      `… (truncated: used ${columns} cols × ${rows} rows; printed up to ${MAX_COLUMNS} × ${MAX_ROWS})`,
    );
  }
  return [`--- ${name} ---`, ...lines, ""];
}

/** A workbook as plain text, for diagnosing a comparison. */
export function workbookSnapshotText(sheets: SheetModel[]): string {
  const notice =
    sheets.length > MAX_SHEETS
      ? [`… (${sheets.length} sheets total; showing first ${MAX_SHEETS})`, ""]
      : [];
  return [...notice, ...sheets.slice(0, MAX_SHEETS).flatMap(sheetLines)].join("\n").trimEnd();
}
