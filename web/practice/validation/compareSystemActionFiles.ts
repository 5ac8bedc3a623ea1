import { readFile } from "@/bridge/fs";
import type { ExerciseRecord } from "@/data/records/exercise";
import { compareFiles, selectComparisonFamily } from "@/practice/comparison/compareFiles";
import { courseFilePath, coursePath } from "@/practice/course-files/coursePaths";
import { readFileWithRetry } from "@/practice/course-files/fileAccess";
import { sha256Hex } from "@/practice/workspaces/sha256Hex";
import { hasWorkspaceLink } from "@/practice/workspaces/workspace";
import {
  COMPARISON_FAILED,
  type FileCompareResult,
  toFileCompareResult,
} from "./fileCompareResult";

export const COMPARE_TAG = "[SA_FILE_COMPARE]";

type Bytes = Uint8Array<ArrayBuffer>;

interface FileNames {
  envFileName: string;
  targetFileName: string;
}

async function areSameBytes(envBytes: Bytes, targetBytes: Bytes, facts: object) {
  if (envBytes.length !== targetBytes.length) {
    console.info(`${COMPARE_TAG} result: false (size mismatch)`, {
      ...facts,
      sizeDifference: envBytes.length - targetBytes.length,
      note: "Unsupported type → full-file byte comparison: sizes differ before hash.",
    });
    return false;
  }
  const [envHash, targetHash] = await Promise.all([envBytes, targetBytes].map(sha256Hex));
  const match = envHash === targetHash;
  console.info(`${COMPARE_TAG} result: hash compare (unsupported type)`, {
    ...facts,
    envHash,
    targetHash,
    match,
  });
  return match;
}

/**
 * Compares the learner's file with the target: by content where an engine knows the kind of file,
 * else byte for byte. Fails when a file cannot be read.
 */
export async function compareSystemActionFiles(
  exercise: ExerciseRecord,
  names: FileNames,
  workspacePath: string | undefined,
): Promise<FileCompareResult> {
  const known = { exerciseId: exercise.id, ...names };
  if (!workspacePath && hasWorkspaceLink(exercise)) {
    console.error(`${COMPARE_TAG} fail-closed: chapter workspace path required but missing`, {
      ...known,
      hint: "chapterAttemptId or Start Attempt may be unset",
    });
    return COMPARISON_FAILED;
  }

  const courseId = exercise.hierarchy?.courseId ?? "";
  // Before chapter attempts had workspaces, a course kept one working copy of each file.
  const envPath = workspacePath ?? (await coursePath(courseId, "workfiles", names.envFileName));
  const targetPath = await courseFilePath(courseId, {
    type: "target",
    ownerId: exercise.id,
    filename: names.targetFileName,
  });
  console.info(`${COMPARE_TAG} reading files`, { ...known, envPath, targetPath });
  const [envBytes, targetBytes] = await Promise.all([
    workspacePath ? readFileWithRetry(envPath) : readFile(envPath),
    readFile(targetPath),
  ]);

  const facts = { ...known, envSize: envBytes.length, targetSize: targetBytes.length };
  const selection = selectComparisonFamily(names.envFileName, names.targetFileName);
  if (!selection.ok) {
    return (await areSameBytes(envBytes, targetBytes, { ...facts, reason: selection.reason }))
      ? { kind: "compared", match: true }
      : { kind: "compared", match: false, reason: "mismatch" };
  }
  const report = await compareFiles({ ...names, envBytes, targetBytes, excelPolicy: "VALUE_ONLY" });
  console.info(`${COMPARE_TAG} result: comparison engine`, {
    ...facts,
    family: selection.family,
    outcome: report.outcome,
    ...report.summary,
    error: report.diagnostics?.errorMessage,
  });
  return toFileCompareResult(report);
}
