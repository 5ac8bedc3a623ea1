import type { FocusResult } from "@/bridge/desktop";
import { exists } from "@/bridge/fs";
import type { ChapterAttemptManifest, WorkspaceGroupRecord } from "@/data/records/learnDraft";
import type { LearningMode } from "@/data/records/learningMode";
import { copyFileViaTemp } from "@/practice/course-files/fileAccess";
import { openDocumentInFront } from "@/practice/opening/openDocument";
import { getOrCreateChapterAttempt, saveChapterAttemptManifest } from "./chapterAttempt";
import { environmentPathOf, findPristineSource } from "./pristineSource";
import {
  type ChapterExercise,
  locateWorkspace,
  type Workspace,
  workspaceGroupIdOf,
  workspaceRootIdOf,
} from "./workspace";

const TAG = "[WorkspaceManager]";

interface OpenRequest extends ChapterExercise {
  attemptId: string;
  mode: LearningMode;
  manifest?: ChapterAttemptManifest;
}

async function createIfMissing(workspace: Workspace): Promise<void> {
  if (await exists(workspace.path)) {
    console.info(`${TAG} Opening existing workspace: ${workspace.path}`);
    return;
  }
  const source = await findPristineSource(workspace);
  if (!source) {
    throw new Error(`Pristine environment file not found: ${await environmentPathOf(workspace)}`);
  }
  await copyFileViaTemp(workspace.path, source.path);
  console.info(`${TAG} Created workspace: ${workspace.path} (from ${source.origin})`);
}

function upsertWorkspaceGroupInManifest(manifest: ChapterAttemptManifest, workspace: Workspace) {
  const { groupId, envFilename, path } = workspace;
  const group: WorkspaceGroupRecord = {
    workspaceGroupId: groupId,
    workspaceRootExerciseId: workspaceRootIdOf(workspace.exercise),
    envFilename,
    files: [{ filename: envFilename, path }],
    createdAt: manifest.workspaceGroups[groupId]?.createdAt ?? Date.now(),
  };
  return { ...manifest, workspaceGroups: { ...manifest.workspaceGroups, [groupId]: group } };
}

/** Opens the attempt's working copy of an exercise's practice file, making it on first use. */
export async function openWorkspace(
  request: OpenRequest,
): Promise<{ path: string; manifest: ChapterAttemptManifest; focus?: FocusResult }> {
  const workspace = await locateWorkspace(request, request.attemptId);
  if (!workspace) {
    const groupId = workspaceGroupIdOf(request.exercise);
    throw new Error(`Workspace root has no environment file (group ${groupId})`);
  }
  const attempt = request.manifest ?? (await getOrCreateChapterAttempt(workspace, request.mode));
  await createIfMissing(workspace);
  const manifest = await saveChapterAttemptManifest(
    upsertWorkspaceGroupInManifest(attempt, workspace),
  );
  const { envFilename, path } = workspace;
  const focus = await openDocumentInFront(envFilename, path, `${TAG} focus_opened_file failed:`);
  return { path, manifest, focus };
}
