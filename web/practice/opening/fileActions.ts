import { downloadFile, NOT_A_DIRECT_FILE } from "@/bridge/desktop";
import { exists, writeFile } from "@/bridge/fs";
import { openPath, openUrl } from "@/bridge/opener";
import { joinPath, resolveDirectory } from "@/bridge/path";
import { messageOf } from "@/data/errors/errorMessages";
import type { ChapterAttachment } from "@/data/records/course";
import { getMediaUrl } from "@/data/server/mediaApi";
import {
  type CourseFile,
  checkedPathPart,
  courseFilePath,
  coursePath,
  storedNameOf,
} from "@/practice/course-files/coursePaths";
import { copyFileViaTemp } from "@/practice/course-files/fileAccess";
import { openDocumentInFront, refuseProgram } from "./openDocument";

/** The learner gets a copy, so that saving over it cannot spoil the downloaded file. */
async function openCopy(courseId: string, file: CourseFile, label: string, copyAt: string[]) {
  const source = await courseFilePath(courseId, file);
  if (!(await exists(source))) throw new Error(`${label} file not found at: ${source}`);
  const copy = await coursePath(courseId, ...copyAt);
  await copyFileViaTemp(copy, source);
  await openDocumentInFront(
    file.filename,
    copy,
    "[fileActions] focus_opened_file failed (non-fatal):",
  );
}

export function openReferenceFile(courseId: string, exerciseId: string, filename: string) {
  const file: CourseFile = { type: "reference", ownerId: exerciseId, filename };
  return openCopy(courseId, file, "Reference", ["reference-workfiles", filename]);
}

export function openTargetFile(courseId: string, exerciseId: string, filename: string) {
  const file: CourseFile = { type: "target", ownerId: exerciseId, filename };
  return openCopy(courseId, file, "Target", ["target-workfiles", storedNameOf(file)]);
}

/** Opens the downloaded document, or else its address in the browser. */
export async function openMaterialDocument(
  courseId: string,
  { id, fileName, mediaKey }: Pick<ChapterAttachment, "id" | "fileName" | "mediaKey">,
): Promise<void> {
  if (fileName) {
    refuseProgram(fileName);
    try {
      const file: CourseFile = { type: "material", ownerId: id, filename: fileName };
      const path = await courseFilePath(courseId, file);
      if (await exists(path)) return await openPath(path);
    } catch (error) {
      console.warn("[fileActions] Local material open failed; falling back to remote URL:", error);
    }
  }
  if (!mediaKey) throw new Error("Material document has no mediaKey to open");
  await openUrl(await getMediaUrl(mediaKey));
}

async function fetchFile(url: string): Promise<Uint8Array> {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`Download failed (${response.status})`);
  if (/^text\/html/i.test(response.headers.get("Content-Type") ?? "")) {
    throw new Error(NOT_A_DIRECT_FILE);
  }
  return new Uint8Array(await response.arrayBuffer());
}

/** Resolves with the saved file's path. A web page in place of the file is a failure. */
export async function downloadToDownloadsFolder(url: string, fileName: string): Promise<string> {
  const destPath = await joinPath(await resolveDirectory("download"), checkedPathPart(fileName));
  try {
    await downloadFile(url, destPath);
  } catch (error) {
    if (messageOf(error) === NOT_A_DIRECT_FILE) throw error;
    console.warn("[fileActions] download_file failed, falling back to fetch:", error);
    await writeFile(destPath, await fetchFile(url));
  }
  return destPath;
}
