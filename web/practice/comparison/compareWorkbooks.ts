import {
  type ComparisonReport,
  type Finding,
  NONE,
  reportOf,
  textFinding,
} from "./comparisonReport";
import { type CellModel, readWorkbook, type SheetModel } from "./workbookModel";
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
  return [...new Map([...actual.cells, ...expected.cells])]
    .sort(([, first], [, second]) => first.row - second.row || first.column - second.column)
    .flatMap(([reference]) =>
      compareCells(
        `${expected.name}!${reference}`,
        actual.cells.get(reference),
        expected.cells.get(reference),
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
