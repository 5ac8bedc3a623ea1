import { invoke } from "./invoke";

/** Opens an http, https, mailto or tel address in the system's handler. */
export function openUrl(url: string): Promise<void> {
  return invoke("plugin:opener|open_url", { url });
}

/** Opens a file below the application's local data folder in its default program. */
export function openPath(path: string): Promise<void> {
  return invoke("plugin:opener|open_path", { path });
}
