import { invoke } from "./invoke";

export type BaseDirectory = "appLocalData" | "desktop" | "download";

export function resolveDirectory(directory: BaseDirectory): Promise<string> {
  return invoke("plugin:path|resolve_directory", { directory });
}

/** Joins the parts with the system's separator and resolves "." and "..". */
export function joinPath(...paths: string[]): Promise<string> {
  return invoke("plugin:path|join", { paths });
}
