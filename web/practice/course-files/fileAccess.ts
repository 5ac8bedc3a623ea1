import {
  copyFile,
  exists,
  mkdir,
  readFile,
  readTextFile,
  remove,
  rename,
  writeTextFile,
} from "@/bridge/fs";
import { withRetries } from "./withRetries";

function createFolderOf(path: string): Promise<void> {
  return mkdir(path.replace(/[/\\][^/\\]*$/, ""), { recursive: true });
}

/** Nothing for a file that is missing, unreadable or not JSON. */
export function readJsonFile<Content>(path: string): Promise<Partial<Content> | undefined> {
  return readTextFile(path)
    .then((text) => JSON.parse(text) ?? undefined)
    .catch(() => undefined);
}

export async function writeJsonFile(path: string, content: object): Promise<void> {
  await createFolderOf(path);
  await writeTextFile(path, JSON.stringify(content, null, 2));
}

export async function removeTemporaryFile(path: string, purpose: "temp" | "snapshot") {
  try {
    if (await exists(path)) await remove(path);
  } catch (error) {
    console.warn(`[WorkspaceFileIO] ${purpose} cleanup failed`, path, error);
  }
}

/** Replaces the destination in one step, so that a failure leaves the learner's file whole. */
export async function copyFileViaTemp(destination: string, source: string): Promise<void> {
  const temporary = `${destination}.tmp-${Date.now()}`;
  await createFolderOf(destination);
  try {
    await copyFile(source, temporary);
    await rename(temporary, destination);
  } catch (error) {
    await removeTemporaryFile(temporary, "temp");
    throw error;
  }
}

/** An office program that is saving locks its file, or takes it away, for a moment. */
export function readFileWithRetry(path: string): Promise<Uint8Array<ArrayBuffer>> {
  const read = async () => {
    if (!(await exists(path))) throw new Error(`File not found: ${path}`);
    return readFile(path);
  };
  return withRetries(read, { tries: 4, delayAfter: (failedTry) => 200 * failedTry });
}
