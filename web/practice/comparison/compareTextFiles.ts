import {
  type ComparisonReport,
  compareByPosition,
  reportOf,
  textFinding,
} from "./comparisonReport";

/** Leaves out what editors change unasked: a byte-order mark, line endings, trailing blanks. */
function normalizeTextLines(bytes: Uint8Array): string[] {
  const text = new TextDecoder().decode(bytes).trimEnd();
  return text ? text.split(/\r\n|\r|\n/).map((line) => line.trimEnd()) : [];
}

export function compareTextFiles(envBytes: Uint8Array, targetBytes: Uint8Array): ComparisonReport {
  const findings = compareByPosition(
    normalizeTextLines(envBytes),
    normalizeTextLines(targetBytes),
    (actual, expected, line) =>
      textFinding(expected === undefined ? "extra-line" : "line", `line ${line}`, actual, expected),
  );
  return reportOf("text", findings);
}
