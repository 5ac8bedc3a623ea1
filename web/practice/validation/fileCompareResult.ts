import type {
  ComparisonReport,
  DifferenceCategory,
  FileDifference,
} from "@/practice/comparison/comparisonReport";

/** A difference as the learner is told about it. */
export interface DifferenceSummary {
  summary: string;
  category: DifferenceCategory;
}

export type FileCompareResult =
  | { kind: "not-configured" }
  | { kind: "compared"; match: true }
  | { kind: "compared"; match: false; reason: "error" }
  | {
      kind: "compared";
      match: false;
      reason: "mismatch";
      /** Both are absent when the files could only be compared byte for byte. */
      firstDifference?: Omit<FileDifference, "severity"> & DifferenceSummary;
      differences?: DifferenceSummary[];
    };

export const COMPARISON_FAILED: FileCompareResult = {
  kind: "compared",
  match: false,
  reason: "error",
};

function differenceSummary(difference: FileDifference): string {
  const { location } = difference;
  const expected = difference.expected || "(empty)";
  const actual = difference.actual || "(empty)";
  switch (difference.category) {
    case "sheet-missing":
      return `${location}: expected sheet is missing`;
    case "table-structure":
    case "heading-level":
    case "list-level":
      return `${location}: expected ${expected}, found ${actual}`;
    case "extra-line":
      return `${location}: unexpected content "${actual}"`;
    default:
      return `${location}: expected "${expected}", found "${actual}"`;
  }
}

export function toFileCompareResult(report: ComparisonReport): FileCompareResult {
  if (report.outcome === "error") return COMPARISON_FAILED;
  const blocking = report.differences.filter(({ severity }) => severity === "blocking");
  const [first] = blocking;
  if (!first) return { kind: "compared", match: true };
  const { severity: _, ...firstDifference } = first;
  return {
    kind: "compared",
    match: false,
    reason: "mismatch",
    firstDifference: { ...firstDifference, summary: differenceSummary(first) },
    differences: blocking.map((difference) => ({
      summary: differenceSummary(difference),
      category: difference.category,
    })),
  };
}

/** The saved file decides whenever there is a target; only without one do the steps count. */
export function isSystemActionCorrect(attempt: {
  fileCompareResult: FileCompareResult;
  hasCompletedAllSteps: boolean;
  requiresTargetFileCompare: boolean;
}): boolean {
  if (attempt.fileCompareResult.kind === "compared") return attempt.fileCompareResult.match;
  return !attempt.requiresTargetFileCompare && attempt.hasCompletedAllSteps;
}
