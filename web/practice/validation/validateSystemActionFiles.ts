import { copyFile, exists } from "@/bridge/fs";
import { environmentFileOf, targetFileNameOf } from "@/exercise/files/preSteps";
import { removeTemporaryFile } from "@/practice/course-files/fileAccess";
import { loadChapterAttemptManifest } from "@/practice/workspaces/chapterAttempt";
import { materializeWorkspaceForValidation } from "@/practice/workspaces/retryReset";
import {
  type ChapterExercise,
  locateWorkspace,
  resolveWorkspaceRoot,
} from "@/practice/workspaces/workspace";
import { COMPARE_TAG, compareSystemActionFiles } from "./compareSystemActionFiles";
import { COMPARISON_FAILED, type FileCompareResult } from "./fileCompareResult";

interface Submission extends ChapterExercise {
  chapterAttemptId: string | null | undefined;
}

/** The file that the attempt's manifest names, or else the workspace's own place, made if need be. */
async function resolveValidationWorkspacePath(submission: Submission) {
  if (!submission.chapterAttemptId) return undefined;
  const workspace = await locateWorkspace(submission, submission.chapterAttemptId);
  if (!workspace) return undefined;
  const manifest = await loadChapterAttemptManifest(workspace);
  const recorded = manifest?.workspaceGroups[workspace.groupId]?.files[0]?.path;
  // A manifest restored from another device's draft names paths that are out of bounds here.
  if (recorded && (await exists(recorded).catch(() => false))) return recorded;
  await materializeWorkspaceForValidation(workspace);
  return workspace.path;
}

/** Reads a copy, so that the other program may keep its file open or save it again meanwhile. */
async function withSnapshot<Result>(path: string, read: (path: string) => Promise<Result>) {
  const snapshotPath = `${path}.validate-${Date.now()}.tmp`;
  const readablePath = await copyFile(path, snapshotPath).then(
    () => snapshotPath,
    (error) => {
      console.warn("[ValidationEngine] snapshot failed; reading live workfile", error);
      return path;
    },
  );
  return read(readablePath).finally(() => removeTemporaryFile(snapshotPath, "snapshot"));
}

/** Judges the learner's saved file. Once there is a target, anything amiss is a wrong answer. */
export async function validateSystemActionFiles(
  submission: Submission,
): Promise<FileCompareResult> {
  const { exercise } = submission;
  const known = { exerciseId: exercise.id };
  const targetFileName = targetFileNameOf(exercise);
  if (!targetFileName) {
    console.info(`${COMPARE_TAG} skip: no target file configured`, known);
    return { kind: "not-configured" };
  }
  const envFileName =
    environmentFileOf(exercise)?.filename ?? resolveWorkspaceRoot(submission).envFilename;
  if (!envFileName) {
    console.error(`${COMPARE_TAG} fail-closed: target configured but env filename unresolved`, {
      ...known,
      hint: "continuation needs workspace root downloadFile or workspace path",
    });
    return COMPARISON_FAILED;
  }

  const compare = (path: string | undefined) =>
    compareSystemActionFiles(exercise, { envFileName, targetFileName }, path);
  try {
    const path = await resolveValidationWorkspacePath(submission);
    return await (path ? withSnapshot(path, compare) : compare(undefined));
  } catch (error) {
    console.error(
      `${COMPARE_TAG} read/hash failed → fail-closed (exercise marked incorrect)`,
      known,
      error,
    );
    return COMPARISON_FAILED;
  }
}
