import { joinPath, resolveDirectory } from "@/bridge/path";
import { isSinglePathComponent } from "@/data/ids/pathParts";

/** In the order in which they are planned. */
export const COURSE_FILE_KINDS = ["environment", "reference", "target", "material"] as const;

export type CourseFileKind = (typeof COURSE_FILE_KINDS)[number];

/** A downloaded file. Environment files have no owner: the whole course shares them. */
export interface CourseFile {
  type: CourseFileKind;
  filename: string;
  /** The exercise or attachment that it belongs to. */
  ownerId?: string;
}

const FOLDERS: Record<CourseFileKind, string> = {
  environment: "environments",
  reference: "reference-files",
  target: "target-files",
  material: "materials",
};

/** Ids and names come from course data, which must not be able to steer a path. */
export function checkedPathPart(part: string): string {
  if (isSinglePathComponent(part)) return part;
  throw new Error(`"${part}" cannot be used as the name of a file or folder`);
}

export async function localDataPath(...parts: string[]): Promise<string> {
  return joinPath(await resolveDirectory("appLocalData"), ...parts);
}

/** A full path inside a course's own folder. Fails for a part that is not one plain name. */
export async function coursePath(courseId: string, ...parts: string[]): Promise<string> {
  return localDataPath("courses", ...[courseId, ...parts].map(checkedPathPart));
}

export function storedNameOf({ filename, ownerId }: CourseFile): string {
  return ownerId === undefined ? filename : `${ownerId}__${filename}`;
}

export async function courseFilePath(courseId: string, file: CourseFile): Promise<string> {
  checkedPathPart(file.filename);
  if (file.ownerId !== undefined) checkedPathPart(file.ownerId);
  return coursePath(courseId, FOLDERS[file.type], storedNameOf(file));
}
