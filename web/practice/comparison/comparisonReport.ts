export type ComparisonFamily = "text" | "word" | "excel";

export type DifferenceCategory =
  | "line"
  | "extra-line"
  | "sheet-missing"
  | "cell-value"
  | "cell-formula"
  | "paragraph-text"
  | "heading-level"
  | "list-level"
  | "table-structure"
  | "table-cell";

/** One place where the learner's file (`actual`) departs from the target (`expected`). */
export interface Finding {
  category: DifferenceCategory;
  location: string;
  expected: string;
  actual: string;
  /** Blocking unless said otherwise. */
  severity?: "blocking" | "informational";
}

export interface FileDifference extends Required<Finding> {
  family: ComparisonFamily;
}

export interface ComparisonReport {
  outcome: "match" | "mismatch" | "error";
  match: boolean;
  differences: FileDifference[];
  summary: { blocking: number; informational: number };
  diagnostics?: { errorMessage?: string; envSnapshot?: string; targetSnapshot?: string };
}

/** Stands for what only the target has. */
export const MISSING = "(missing)";
/** Stands for what the target does not have. */
export const NONE = "(none)";

export function reportOf(family: ComparisonFamily, findings: Finding[]): ComparisonReport {
  const differences = findings.map(
    (finding): FileDifference => ({ family, severity: "blocking", ...finding }),
  );
  const blocking = differences.filter(({ severity }) => severity === "blocking").length;
  return {
    outcome: blocking > 0 ? "mismatch" : "match",
    match: blocking === 0,
    differences,
    summary: { blocking, informational: differences.length - blocking },
  };
}

export function errorReport(errorMessage: string): ComparisonReport {
  return {
    outcome: "error",
    match: false,
    differences: [],
    summary: { blocking: 0, informational: 0 },
    diagnostics: { errorMessage },
  };
}

/** Walks two lists side by side to the end of the longer one; positions count from 1. */
export function compareByPosition<Item>(
  actual: readonly Item[],
  expected: readonly Item[],
  compare: (actual: Item | undefined, expected: Item | undefined, position: number) => Finding[],
): Finding[] {
  const length = Math.max(actual.length, expected.length);
  return Array.from({ length }, (_, at) => compare(actual[at], expected[at], at + 1)).flat();
}

/** The finding for two texts that differ, either of which may be absent; none when they agree. */
export function textFinding(
  category: DifferenceCategory,
  location: string,
  actual: string | undefined,
  expected: string | undefined,
): Finding[] {
  if (actual === expected) return [];
  return [{ category, location, expected: expected ?? NONE, actual: actual ?? MISSING }];
}
