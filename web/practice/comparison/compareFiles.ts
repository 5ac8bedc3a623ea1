import { messageOf } from "@/data/errors/errorMessages";
import { compareTextFiles } from "./compareTextFiles";
import type { ExcelComparisonPolicy } from "./compareWorkbooks";
import { type ComparisonFamily, type ComparisonReport, errorReport } from "./comparisonReport";

const FAMILY_BY_EXTENSION = new Map<string | undefined, ComparisonFamily>([
  ["txt", "text"],
  ["docx", "word"],
  ["xlsx", "excel"],
  ["xls", "excel"],
]);

type FamilySelection =
  | { ok: true; family: ComparisonFamily }
  | { ok: false; reason: "unsupported" | "family-mismatch"; message: string };

/** "env" is the learner's copy of the environment file. */
interface FilePair {
  envFileName: string;
  targetFileName: string;
  envBytes: Uint8Array;
  targetBytes: Uint8Array;
  excelPolicy?: ExcelComparisonPolicy;
}

function comparisonFamilyOf(fileName: string): ComparisonFamily | undefined {
  return FAMILY_BY_EXTENSION.get(/\.([^.]+)$/.exec(fileName.trim().toLowerCase())?.[1]);
}

export function selectComparisonFamily(envName: string, targetName: string): FamilySelection {
  const env = comparisonFamilyOf(envName);
  const target = comparisonFamilyOf(targetName);
  if (!env || !target) {
    const names = [!env && `env "${envName}"`, !target && `target "${targetName}"`].filter(Boolean);
    return {
      ok: false,
      reason: "unsupported",
      message: `Unsupported file extension for ${names.join(" and ")}. Supported: .txt, .docx, .xlsx/.xls`,
    };
  }
  if (env === target) return { ok: true, family: env };
  return {
    ok: false,
    reason: "family-mismatch",
    message: `Environment and target files are different comparison families (env=${env}, target=${target}).`,
  };
}

/** The two office readers are large, and are loaded only when a file needs them. */
async function runEngine(family: ComparisonFamily, files: FilePair): Promise<ComparisonReport> {
  const { envBytes, targetBytes, excelPolicy } = files;
  switch (family) {
    case "text":
      return compareTextFiles(envBytes, targetBytes);
    case "word":
      return (await import("./compareWordDocuments")).compareWordDocuments(envBytes, targetBytes);
    case "excel":
      return (await import("./compareWorkbooks")).compareWorkbooks(
        envBytes,
        targetBytes,
        excelPolicy,
      );
  }
}

/** Compares two files by content. Never fails: every problem becomes an "error" report. */
export async function compareFiles(files: FilePair): Promise<ComparisonReport> {
  const selection = selectComparisonFamily(files.envFileName, files.targetFileName);
  if (!selection.ok) return errorReport(selection.message);
  return runEngine(selection.family, files).catch((error) =>
    errorReport(`Comparison failed: ${messageOf(error)}`),
  );
}
