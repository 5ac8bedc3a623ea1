import { exists } from "@/bridge/fs";
import { environmentFileOf, referenceFilesOf } from "@/exercise/files/preSteps";
import { loadCourseFileScope } from "@/practice/course-files/courseFileScope";
import { courseFilePath } from "@/practice/course-files/coursePaths";
import type { Workspace } from "./workspace";

const TAG = "[PristineEnvironmentSource]";

interface PristineSource {
  origin: "environment" | "reference-file";
  path: string;
}

export function environmentPathOf({ courseId, envFilename }: Workspace): Promise<string> {
  return courseFilePath(courseId, { type: "environment", filename: envFilename });
}

/** A reference file of this name, provided that the name means one and the same upload. */
async function findReferenceCopy(courseId: string, filename: string) {
  const { courseExercises } = await loadCourseFileScope(courseId);
  const uploads = courseExercises.flatMap((exercise) =>
    referenceFilesOf(exercise)
      .filter((file) => file.filename === filename)
      .map(({ mediaKey }) => ({ mediaKey, ownerId: exercise.id })),
  );
  if (new Set(uploads.map(({ mediaKey }) => mediaKey)).size > 1) {
    console.warn(`${TAG} multiple reference uploads share this filename; not falling back`, {
      courseId,
      filename,
      exerciseIds: uploads.map(({ ownerId }) => ownerId),
    });
    return undefined;
  }
  for (const { ownerId } of uploads) {
    const path = await courseFilePath(courseId, { type: "reference", ownerId, filename });
    if (await exists(path)) return path;
  }
  return undefined;
}

/** The untouched file that a workspace starts from. An author may reuse a reference file as one. */
export async function findPristineSource(
  workspace: Workspace,
): Promise<PristineSource | undefined> {
  const environmentPath = await environmentPathOf(workspace);
  if (await exists(environmentPath)) return { origin: "environment", path: environmentPath };
  if (!environmentFileOf(workspace.rootExercise)?.isReused) return undefined;

  const path = await findReferenceCopy(workspace.courseId, workspace.envFilename).catch((error) =>
    console.warn(`${TAG} reference-file fallback lookup failed`, error),
  );
  if (!path) return undefined;
  console.warn(`${TAG} environment file missing; using reference file as pristine source`, path);
  return { origin: "reference-file", path };
}
