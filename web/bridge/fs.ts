import { decodeBase64, encodeBase64 } from "./base64";
import { invoke } from "./invoke";
import type { BaseDirectory } from "./path";

/**
 * Paths are full, or relative to `baseDir`. Only the main window may use files, and only below the
 * three base directories.
 */
export interface FileOptions {
  baseDir?: BaseDirectory;
}

export interface FolderOptions extends FileOptions {
  recursive?: boolean;
}

export function exists(path: string, options?: FileOptions): Promise<boolean> {
  return invoke("plugin:fs|exists", { path, ...options });
}

export function mkdir(path: string, options?: FolderOptions): Promise<void> {
  return invoke("plugin:fs|mkdir", { path, ...options });
}

export async function readFile(
  path: string,
  options?: FileOptions,
): Promise<Uint8Array<ArrayBuffer>> {
  return decodeBase64(await invoke<string>("plugin:fs|read_file", { path, ...options }));
}

/** The file is replaced in one step, so a failure leaves the old content. */
export function writeFile(path: string, bytes: Uint8Array, options?: FileOptions): Promise<void> {
  return invoke("plugin:fs|write_file", { path, base64: encodeBase64(bytes), ...options });
}

export function readTextFile(path: string, options?: FileOptions): Promise<string> {
  return invoke("plugin:fs|read_text_file", { path, ...options });
}

export function writeTextFile(path: string, text: string, options?: FileOptions): Promise<void> {
  return invoke("plugin:fs|write_text_file", { path, text, ...options });
}

export function copyFile(from: string, to: string, options?: FileOptions): Promise<void> {
  return invoke("plugin:fs|copy_file", { from, to, ...options });
}

export function rename(from: string, to: string, options?: FileOptions): Promise<void> {
  return invoke("plugin:fs|rename", { from, to, ...options });
}

export function remove(path: string, options?: FolderOptions): Promise<void> {
  return invoke("plugin:fs|remove", { path, ...options });
}
