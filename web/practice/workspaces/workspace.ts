import { attemptWorkspaceFolder, type ChapterAttemptRef } from "@/data/drafts/attemptArtifacts";
import { safePathPart } from "@/data/ids/pathParts";
import type { ExerciseRecord } from "@/data/records/exercise";
import { environmentFileOf } from "@/exercise/files/preSteps";
import { checkedPathPart, localDataPath } from "@/practice/course-files/coursePaths";
import { sha256Hex } from "./sha256Hex";

/** An exercise among the exercises of its chapter, which it may share a workbook with. */
export interface ChapterExercise {
  exercise: ExerciseRecord;
  allExercises: readonly ExerciseRecord[];
}

/** The working copy of a practice file that one workbook group has in one chapter attempt. */
export interface Workspace extends ChapterExercise, ChapterAttemptRef {
  groupId: string;
  rootExercise: ExerciseRecord;
  envFilename: string;
  path: string;
}

export function workspaceGroupIdOf(exercise: ExerciseRecord): string {
  return exercise.data.custom?.workspaceGroupId || exercise.id;
}

export function workspaceRootIdOf(exercise: ExerciseRecord): string {
  return exercise.data.custom?.workspaceRootExerciseId || exercise.id;
}

export function hasWorkspaceLink({ data: { custom } }: ExerciseRecord): boolean {
  return Boolean(custom?.workspaceGroupId || custom?.workspaceRootExerciseId);
}

/** The exercise that starts the workbook, and the name of the file that it brings. */
export function resolveWorkspaceRoot({ exercise, allExercises }: ChapterExercise) {
  const rootId = workspaceRootIdOf(exercise);
  const rootExercise = allExercises.find(({ id }) => id === rootId) ?? exercise;
  return { rootExercise, envFilename: environmentFileOf(rootExercise)?.filename };
}

/** A chapter's group ids all begin alike, so their first characters cannot tell them apart. */
async function groupFolderName(groupId: string): Promise<string> {
  const digest = await sha256Hex(new TextEncoder().encode(groupId));
  return `${safePathPart(groupId)}-${digest.slice(0, 8)}`;
}

/** Where an exercise's workspace belongs; nothing when its workbook has no environment file. */
export async function locateWorkspace(
  item: ChapterExercise,
  attemptId: string,
): Promise<Workspace | undefined> {
  const { exercise, allExercises } = item;
  const { rootExercise, envFilename } = resolveWorkspaceRoot(item);
  if (!envFilename) return undefined;
  const { courseId = "", chapterId = "" } = exercise.hierarchy ?? {};
  const attempt = { courseId, chapterId, attemptId };
  const groupId = workspaceGroupIdOf(exercise);
  const path = await localDataPath(
    attemptWorkspaceFolder(attempt),
    await groupFolderName(groupId),
    checkedPathPart(envFilename),
  );
  return { ...attempt, exercise, allExercises, groupId, rootExercise, envFilename, path };
}
