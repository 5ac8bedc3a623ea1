import pLimit from "p-limit";
import { exists } from "@/bridge/fs";
import type { CourseFileTask } from "./courseFilePlan";
import {
  COURSE_FILE_KINDS,
  type CourseFileKind,
  courseFilePath,
  coursePath,
  storedNameOf,
} from "./coursePaths";
import { readJsonFile, writeJsonFile } from "./fileAccess";

interface DownloadRecord {
  mediaKey: string;
  bytesWritten: null;
  downloadedAt: string;
}

interface MetadataFile {
  version: 1;
  files: Record<string, DownloadRecord>;
}

const METADATA_FILE_NAMES: Record<CourseFileKind, string> = {
  environment: "metadata.json",
  reference: "reference-metadata.json",
  target: "target-metadata.json",
  material: "materials-metadata.json",
};

const PARALLEL_EXISTENCE_CHECKS = 16;

/** Which upload each of a course's files was downloaded from, kept in one file for each kind. */
export class CourseFileMetadata {
  private readonly records = new Map<CourseFileKind, Map<string, DownloadRecord>>();

  private constructor(private readonly courseId: string) {}

  static async load(courseId: string): Promise<CourseFileMetadata> {
    const metadata = new CourseFileMetadata(courseId);
    for (const kind of COURSE_FILE_KINDS) {
      const stored = await readJsonFile<MetadataFile>(await metadata.pathOf(kind));
      metadata.records.set(kind, new Map(Object.entries(stored?.files ?? {})));
    }
    return metadata;
  }

  /** The tasks whose file is not on disk, or came from another upload. */
  async missingOf(tasks: CourseFileTask[]): Promise<CourseFileTask[]> {
    const limit = pLimit(PARALLEL_EXISTENCE_CHECKS);
    const cached = await limit.map(tasks, (task) => this.isCached(task));
    return tasks.filter((_, index) => !cached[index]);
  }

  record(task: CourseFileTask, downloadedAt: string): void {
    const record = { mediaKey: task.mediaKey, bytesWritten: null, downloadedAt };
    this.records.get(task.type)?.set(storedNameOf(task), record);
  }

  forget(task: CourseFileTask): void {
    this.records.get(task.type)?.delete(storedNameOf(task));
  }

  /** Never fails: without its record a file is only downloaded once more. */
  async save(): Promise<void> {
    for (const [kind, records] of this.records) {
      const content: MetadataFile = { version: 1, files: Object.fromEntries(records) };
      await writeJsonFile(await this.pathOf(kind), content).catch((error) =>
        console.warn("[courseDownload] Failed to save metadata:", error),
      );
    }
  }

  private pathOf(kind: CourseFileKind): Promise<string> {
    return coursePath(this.courseId, METADATA_FILE_NAMES[kind]);
  }

  private async isCached(task: CourseFileTask): Promise<boolean> {
    const record = this.records.get(task.type)?.get(storedNameOf(task));
    if (record?.mediaKey !== task.mediaKey) return false;
    return courseFilePath(this.courseId, task)
      .then(exists)
      .catch(() => false);
  }
}
