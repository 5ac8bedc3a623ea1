import {
  type ComparisonReport,
  compareByPosition,
  type Finding,
  reportOf,
  textFinding,
} from "./comparisonReport";
import { type ParagraphModel, readDocument, type TableModel } from "./documentModel";

function headingLabel({ outlineLevel }: ParagraphModel): string {
  return outlineLevel === 0 ? "body" : `heading ${outlineLevel}`;
}

function listLabel({ list }: ParagraphModel): string {
  if (!list) return "(not a list item)";
  return `${list.isOrdered ? "ordered" : "bullet"} level ${list.level}`;
}

function compareParagraphs(
  actual: ParagraphModel | undefined,
  expected: ParagraphModel | undefined,
  position: number,
): Finding[] {
  const location = `paragraph ${position}`;
  const wording = textFinding("paragraph-text", location, actual?.text, expected?.text);
  if (!actual || !expected) return wording;
  return [
    ...wording,
    ...textFinding("heading-level", location, headingLabel(actual), headingLabel(expected)),
    ...textFinding("list-level", location, listLabel(actual), listLabel(expected)),
  ];
}

function compareCounts(location: string, unit: string, actual: number, expected: number) {
  return textFinding("table-structure", location, `${actual} ${unit}`, `${expected} ${unit}`);
}

/** A table or row that only one side has is reported by the count, not cell by cell. */
function compareTables(
  actual: TableModel | undefined,
  expected: TableModel | undefined,
  position: number,
): Finding[] {
  if (!actual || !expected) return [];
  const table = `Table ${position}`;
  return [
    ...compareCounts(table, "rows", actual.rows.length, expected.rows.length),
    ...compareCounts(table, "columns", actual.colCount, expected.colCount),
    ...compareByPosition(actual.rows, expected.rows, (actualRow, expectedRow, row) => {
      if (!actualRow || !expectedRow) return [];
      return compareByPosition(actualRow, expectedRow, (actualCell, expectedCell, column) =>
        textFinding("table-cell", `${table}, Row ${row}, Col ${column}`, actualCell, expectedCell),
      );
    }),
  ];
}

/** Compares wording, headings, lists and tables; fonts, bold and colour do not count. */
export async function compareWordDocuments(
  envBytes: Uint8Array,
  targetBytes: Uint8Array,
): Promise<ComparisonReport> {
  const [actual, expected] = await Promise.all([readDocument(envBytes), readDocument(targetBytes)]);
  return reportOf("word", [
    ...compareByPosition(actual.paragraphs, expected.paragraphs, compareParagraphs),
    ...compareCounts("(document)", "tables", actual.tables.length, expected.tables.length),
    ...compareByPosition(actual.tables, expected.tables, compareTables),
  ]);
}
