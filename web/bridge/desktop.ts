import { invoke } from "./invoke";

export interface DesktopItem {
  name: string;
  isFolder: boolean;
}

/** Rows and columns count from 1. */
export interface DesktopLayoutItem extends DesktopItem {
  row: number;
  column: number;
}

export interface TaskbarItem {
  name: string;
  /** From 1, left to right. */
  position: number;
  isRunning: boolean;
  kind: "app" | "start" | "taskView" | "search" | "widgets";
}

export interface FocusResult {
  matchedWindow: boolean;
  activated: boolean;
  supported: boolean;
}

export interface SpecialFolderCheck {
  exists: boolean;
  isFile: boolean;
  isDirectory: boolean;
  resolvedPath: string;
}

/** The whole error text of a download whose address leads to a web page. */
export const NOT_A_DIRECT_FILE = "NOT_A_DIRECT_FILE";

/** In the desktop's own order, which need not be the order on screen. */
export function enumerateDesktopItems(): Promise<DesktopItem[]> {
  return invoke("enumerate_desktop_items");
}

export function getDesktopFirstItem(): Promise<DesktopItem | null> {
  return invoke("get_desktop_first_item");
}

export function getDesktopLastItem(): Promise<DesktopItem | null> {
  return invoke("get_desktop_last_item");
}

export function getDesktopFocusedItem(): Promise<DesktopItem | null> {
  return invoke("get_desktop_focused_item");
}

export function getDesktopLayout(): Promise<DesktopLayoutItem[]> {
  return invoke("get_desktop_layout");
}

export function getTaskbarLayout(): Promise<TaskbarItem[]> {
  return invoke("get_taskbar_layout");
}

/** Fails for an unknown folder and for a path that leaves the folder. */
export function checkSpecialFolderPathExists(
  specialFolder: string,
  relativePath: string,
): Promise<SpecialFolderCheck> {
  return invoke("check_special_folder_path_exists", { specialFolder, relativePath });
}

/** Brings the window that shows the file to the front, waiting about three seconds for it. */
export function focusOpenedFile(fileName: string, filePath?: string): Promise<FocusResult> {
  return invoke("focus_opened_file", { fileName, filePath });
}

/**
 * `destPath` is a full path under the local data folder or Downloads. A failed download leaves an
 * earlier file there untouched.
 */
export function downloadFile(url: string, destPath: string): Promise<void> {
  return invoke("download_file", { url, destPath });
}
