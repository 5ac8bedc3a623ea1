import { defineEvent } from "./events";
import { invoke } from "./invoke";

/** The learner asked to close the main window; it stays open until `closeWindow` is called. */
export const appCloseRequested = defineEvent("app-close-requested");
/** Alt+Shift+K hid the visible panel. */
export const panelHiddenByShortcut = defineEvent("panel-hidden-by-shortcut");
/** Alt+Shift+U was pressed, in any program. */
export const panelAdvanceInstructionStep = defineEvent("panel-advance-instruction-step");
/** Escape was pressed in the main window while the watch was on. */
export const videoModalEscape = defineEvent("video-modal-escape");

/** Closes the panel and the calling window without asking again. */
export function closeWindow(): Promise<void> {
  return invoke("close_window");
}

export function setVideoModalEscapeWatch(enabled: boolean): Promise<void> {
  return invoke("set_video_modal_escape_watch", { enabled });
}
