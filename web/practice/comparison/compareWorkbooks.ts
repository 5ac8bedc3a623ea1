import {
  type ComparisonReport,
  type Finding,
  NONE,
  reportOf,
  textFinding,
} from "./comparisonReport";
import { type CellModel, cellReference, readWorkbook, type SheetModel } from "./workbookModel";
import { workbookSnapshotText } from "./workbookSnapshot";

/** Under "VALUE_ONLY" a learner may reach the right values with other formulas. */
export type ExcelComparisonPolicy = "VALUE_ONLY" | "VALUE_AND_FORMULA";

/** Letter case and spacing do not count, except inside string literals. */
function normalizeFormula(formula = ""): string {
  const isLiteral = (index: number) => index % 2 === 1;
  return formula
    .trim()
    .replace(/^=/, "")
    .split('"')
    .map((part, index) => (isLiteral(index) ? part : part.replace(/\s+/g, " ").toUpperCase()))
    .join('"')
    .trim();
}

function compareCells(
  location: string,
  actual: CellModel | undefined,
  expected: CellModel | undefined,
  policy: ExcelComparisonPolicy,
): Finding[] {
  const textOf = (cell?: CellModel) => cell?.displayText.trim() ?? "";
  const findings = textFinding("cell-value", location, textOf(actual), textOf(expected));
  if (normalizeFormula(actual?.formula) !== normalizeFormula(expected?.formula)) {
    findings.push({
      category: "cell-formula",
      location,
      expected: expected?.formula ?? NONE,
      actual: actual?.formula ?? NONE,
      severity: policy === "VALUE_AND_FORMULA" ? "blocking" : "informational",
    });
  }
  return findings;
}

/** Only occupied cells are visited: one stray value can stretch the used range to billions. */
function compareSheets(actual: SheetModel, expected: SheetModel, policy: ExcelComparisonPolicy) {
  const unequal = new Map<number, CellModel>();
  for (const [position, cell] of expected.cells) {
    const other = actual.cells.get(position);
    const isSame = other?.displayText === cell.displayText && other.formula === cell.formula;
    if (!isSame) unequal.set(position, cell);
  }
  for (const [position, cell] of actual.cells) {
    if (!expected.cells.has(position)) unequal.set(position, cell);
  }
  return [...unequal]
    .sort(([first], [second]) => first - second)
    .flatMap(([position, cell]) =>
      compareCells(
        `${expected.name}!${cellReference(cell)}`,
        actual.cells.get(position),
        expected.cells.get(position),
        policy,
      ),
    );
}

export function compareWorkbooks(
  envBytes: Uint8Array,
  targetBytes: Uint8Array,
  policy: ExcelComparisonPolicy = "VALUE_ONLY",
): ComparisonReport {
  const learnerSheets = readWorkbook(envBytes);
  const targetSheets = readWorkbook(targetBytes);
  const findings =
    targetSheets.length === 0
      ? textFinding("sheet-missing", "(workbook)", NONE, "(at least one worksheet)")
      : targetSheets.flatMap((expected) => {
          const actual = learnerSheets.findLast(({ name }) => name === expected.name);
          return actual
            ? compareSheets(actual, expected, policy)
            : textFinding("sheet-missing", expected.name, undefined, "(present)");
        });
  return {
    ...reportOf("excel", findings),
    diagnostics: {
      envSnapshot: workbookSnapshotText(learnerSheets),
      targetSnapshot: workbookSnapshotText(targetSheets),
    },
  };
}
