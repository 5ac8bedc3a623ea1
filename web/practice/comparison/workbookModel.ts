import { type CellObject, read, utils, type WorkSheet } from "@e965/xlsx";
import { unzipSync, zipSync } from "fflate";

export interface CellModel {
  row: number;
  column: number;
  displayText: string;
  formula?: string;
}

export interface SheetModel {
  name: string;
  /** The used range; rows and columns count from 1. */
  bounds: { minRow: number; maxRow: number; minCol: number; maxCol: number };
  /** The cells that hold a text or a formula, by their `cellPosition`. */
  cells: Map<number, CellModel>;
}

const COLUMNS_OF_A_SHEET = 16_384;

/** A cell's place in reading order, row after row. */
export function cellPosition(row: number, column: number): number {
  return row * COLUMNS_OF_A_SHEET + column;
}

/** Such as "B4". */
export function cellReference({ row, column }: CellModel): string {
  return utils.encode_cell({ r: row - 1, c: column - 1 });
}

function cellDisplayText({ w: formatted, v: value, t: type }: CellObject): string {
  if (formatted) return formatted;
  if (type === "z" || value === undefined) return "";
  return value instanceof Date ? value.toISOString() : String(value);
}

function sheetModelOf(name: string, sheet: WorkSheet = {}): SheetModel {
  const { s: first, e: last } = utils.decode_range(sheet["!ref"] ?? "A1");
  const cells = new Map<number, CellModel>();
  // The rows are sparse arrays, whose holes `forEach` passes over.
  sheet["!data"]?.forEach((rowCells, r) => {
    rowCells?.forEach((cell, c) => {
      const displayText = cell ? cellDisplayText(cell) : "";
      if (!displayText && !cell?.f) return;
      const model = { row: r + 1, column: c + 1, displayText, formula: cell?.f };
      cells.set(cellPosition(model.row, model.column), model);
    });
  });
  const bounds = {
    minRow: first.r + 1,
    maxRow: last.r + 1,
    minCol: first.c + 1,
    maxCol: last.c + 1,
  };
  return { name, bounds, cells };
}

/**
 * The reader guesses at whatever it is given, down to taking stray bytes as one cell of text, and
 * can spin for minutes on a damaged archive. It only gets one that was unpacked without an error.
 */
function repacked(archive: Uint8Array): Uint8Array {
  return zipSync(unzipSync(archive), { level: 0 });
}

/** The worksheets of an .xlsx file, in order. Fails for any other content. */
export function readWorkbook(bytes: Uint8Array): SheetModel[] {
  const workbook = read(repacked(bytes), {
    type: "array",
    dense: true,
    cellHTML: false,
    sheetStubs: true,
  });
  if (workbook.bookType !== "xlsx") throw new Error("The file is not an .xlsx workbook");
  return workbook.SheetNames.map((name) => sheetModelOf(name, workbook.Sheets[name]));
}
