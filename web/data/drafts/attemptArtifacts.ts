import { exists, remove } from "@/bridge/fs";
import { isDesktopShell } from "@/bridge/host";
import { isSinglePathComponent, safePathPart } from "@/data/ids/pathParts";

// Paths are relative to the application's local data folder. The ids can come from the server,
// so one that would lead out of its folder is refused.

export interface ChapterAttemptRef {
  courseId: string;
  chapterId: string;
  attemptId: string;
}

function joined(...names: string[]): string {
  const unsafe = names.find((name) => !isSinglePathComponent(name));
  if (unsafe !== undefined) throw new Error(`Not a valid file or folder name: "${unsafe}"`);
  return names.join("/");
}

export function attemptWorkspaceFolder({
  courseId,
  chapterId,
  attemptId,
}: ChapterAttemptRef): string {
  return joined(
    "courses",
    courseId,
    "workspaces",
    safePathPart(chapterId),
    safePathPart(attemptId),
  );
}

export function attemptManifestPath({ courseId, chapterId, attemptId }: ChapterAttemptRef): string {
  return `${joined("courses", courseId, "workspace-meta", chapterId, attemptId)}.json`;
}

/** Deletes an attempt's working copies and its manifest. Never fails. */
export async function deleteChapterAttemptArtifacts(attempt: ChapterAttemptRef): Promise<void> {
  if (!isDesktopShell()) return;
  const artifacts = { workspace: attemptWorkspaceFolder, manifest: attemptManifestPath };
  for (const [name, pathOf] of Object.entries(artifacts)) {
    try {
      const path = pathOf(attempt);
      const baseDir = "appLocalData";
      if (await exists(path, { baseDir })) await remove(path, { baseDir, recursive: true });
    } catch (error) {
      console.warn(`[ChapterAttemptManager] ${name} delete failed`, error);
    }
  }
}
