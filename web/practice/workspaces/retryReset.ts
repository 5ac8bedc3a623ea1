import { exists } from "@/bridge/fs";
import type { ExerciseStatus } from "@/data/records/answer";
import type { LearningMode } from "@/data/records/learningMode";
import { targetFileNameOf } from "@/exercise/files/preSteps";
import { courseFilePath } from "@/practice/course-files/coursePaths";
import { copyFileViaTemp } from "@/practice/course-files/fileAccess";
import { MAX_ATTEMPTS } from "@/state/session/exerciseStatus";
import { environmentPathOf, findPristineSource } from "./pristineSource";
import { type Workspace, workspaceGroupIdOf, workspaceRootIdOf } from "./workspace";

const TAG = "[WorkspaceRetryReset]";

interface RetryRestoreSource {
  sourcePath: string;
  restoredFrom: "golden" | "prior-target";
  priorExerciseId?: string;
}

export function shouldResetAfterSubmit(submission: {
  mode: LearningMode;
  isCorrect: boolean;
  requiresTargetFileCompare: boolean;
  chapterAttemptId: string | null | undefined;
  attemptsAfterSubmit: number;
}): boolean {
  return (
    submission.mode === "learn" &&
    !submission.isCorrect &&
    submission.requiresTargetFileCompare &&
    Boolean(submission.chapterAttemptId) &&
    submission.attemptsAfterSubmit < MAX_ATTEMPTS
  );
}

export function needsResetBeforeOpen(status: ExerciseStatus | undefined): boolean {
  return status !== undefined && status.attempts > 0 && !status.isCorrect && !status.isLocked;
}

function previousGroupMember({ exercise, allExercises, groupId }: Workspace) {
  if (workspaceRootIdOf(exercise) === exercise.id) return undefined;
  const members = allExercises.filter((other) => workspaceGroupIdOf(other) === groupId);
  return members[members.findIndex(({ id }) => id === exercise.id) - 1];
}

/** A question that continues a workbook starts over from what the one before should have left. */
async function retryRestoreSourceOf(workspace: Workspace): Promise<RetryRestoreSource> {
  const prior = previousGroupMember(workspace);
  const filename = prior && targetFileNameOf(prior);
  if (prior && filename) {
    const target = { type: "target", ownerId: prior.id, filename } as const;
    const sourcePath = await courseFilePath(workspace.courseId, target);
    return { sourcePath, restoredFrom: "prior-target", priorExerciseId: prior.id };
  }
  if (prior) console.warn(`${TAG} prior exercise has no target file; falling back to golden`);
  const pristine = await findPristineSource(workspace);
  const sourcePath = pristine?.path ?? (await environmentPathOf(workspace));
  return { sourcePath, restoredFrom: "golden" };
}

export async function resetWorkspaceForRetry(workspace: Workspace): Promise<void> {
  const source = await retryRestoreSourceOf(workspace);
  if (!(await exists(source.sourcePath))) {
    throw new Error(
      `Retry restore source not found: ${source.sourcePath} (${source.restoredFrom})`,
    );
  }
  await copyFileViaTemp(workspace.path, source.sourcePath);
  console.info(`${TAG} workspace reset for retry`, {
    exerciseId: workspace.exercise.id,
    workPath: workspace.path,
    ...source,
  });
}

/** A learner may submit without ever opening the file; it is then judged as it starts out. */
export async function materializeWorkspaceForValidation(workspace: Workspace): Promise<void> {
  if (await exists(workspace.path)) return;
  const { sourcePath } = await retryRestoreSourceOf(workspace);
  if (!(await exists(sourcePath))) {
    console.warn(`${TAG} cannot materialize workspace; restore source missing`, sourcePath);
    return;
  }
  await copyFileViaTemp(workspace.path, sourcePath);
  console.info(`${TAG} materialized workspace for validation`, workspace.path);
}
