import { defineEvent, type Unlisten } from "./events";
import { findHost } from "./host";
import { invoke } from "./invoke";

export type WindowLabel = "main" | "panel";

/** In physical pixels, like every position and size here. */
export interface Position {
  x: number;
  y: number;
}

export interface Monitor {
  position: Position;
  size: { width: number; height: number };
  scaleFactor: number;
}

const focusChanged = defineEvent<{ label: string; focused: boolean }>("window-focus-changed");

/** The label of the window that shows this page; undefined outside the desktop shell. */
export function currentWindowLabel(): string | undefined {
  return findHost()?.windowLabel;
}

export async function windowExists(label: WindowLabel): Promise<boolean> {
  return (await invoke<string[]>("plugin:window|get_all_windows")).includes(label);
}

export function isWindowVisible(label: WindowLabel): Promise<boolean> {
  return invoke("plugin:window|is_visible", { label });
}

export function showWindow(label: WindowLabel): Promise<void> {
  return invoke("plugin:window|show", { label });
}

export function hideWindow(label: WindowLabel): Promise<void> {
  return invoke("plugin:window|hide", { label });
}

export function setWindowAlwaysOnTop(label: WindowLabel, value: boolean): Promise<void> {
  return invoke("plugin:window|set_always_on_top", { label, value });
}

export function setWindowResizable(label: WindowLabel, value: boolean): Promise<void> {
  return invoke("plugin:window|set_resizable", { label, value });
}

export function setWindowPosition(label: WindowLabel, { x, y }: Position): Promise<void> {
  return invoke("plugin:window|set_position", { label, x: Math.round(x), y: Math.round(y) });
}

export function setCurrentWindowTitle(value: string): Promise<void> {
  return invoke("plugin:window|set_title", { label: currentWindowLabel(), value });
}

/** The monitor that shows the calling window. */
export function currentMonitor(): Promise<Monitor | null> {
  return invoke("plugin:window|current_monitor");
}

export function onCurrentWindowFocusChanged(listener: (focused: boolean) => void): Unlisten {
  return focusChanged.listen(({ label, focused }) => {
    if (label === currentWindowLabel()) listener(focused);
  });
}
