import type { Unlisten } from "@/bridge/events";
import { panelHiddenByShortcut } from "@/bridge/shell";
import {
  currentMonitor,
  hideWindow,
  isWindowVisible,
  setWindowAlwaysOnTop,
  setWindowPosition,
  setWindowResizable,
  showWindow,
  windowExists,
} from "@/bridge/window";
import { disarmAndStopCapture, readCaptureArmed } from "@/practice/capture/captureArming";
import { playPanelCloseSound, playPanelOpenSound } from "@/practice/sounds/panelSounds";

/** Both in logical pixels. */
const PANEL_WIDTH = 400;
const TOP_MARGIN = 20;

async function positionGuidedPanel(): Promise<void> {
  const monitor = await currentMonitor();
  if (!monitor) return;
  const { position, size, scaleFactor } = monitor;
  await setWindowPosition("panel", {
    x: position.x + size.width - PANEL_WIDTH * scaleFactor,
    y: position.y + TOP_MARGIN * scaleFactor,
  });
}

/** Shows the panel in the top right corner, above the program that the learner works in. */
export async function showGuidedPanel(): Promise<void> {
  if (!(await windowExists("panel")) || (await isWindowVisible("panel"))) return;
  await showWindow("panel");
  playPanelOpenSound();
  await setWindowAlwaysOnTop("panel", true);
  await setWindowResizable("panel", false);
  await positionGuidedPanel();
  await readCaptureArmed();
}

/** Ends key capture as well, whether or not the panel is showing. */
export async function hideGuidedPanel(): Promise<void> {
  await disarmAndStopCapture();
  if (!(await windowExists("panel")) || !(await isWindowVisible("panel"))) return;
  await hideWindow("panel");
  playPanelCloseSound();
}

/** `hideGuidedPanel` for callers that have nothing to do about a failure. */
export function dismissGuidedPanel(): void {
  hideGuidedPanel().catch(() => {});
}

/** The shell's Alt+Shift+K only stops the listener; while armed it would start again, unseen. */
export function listenPanelHiddenByShortcut(): Unlisten {
  return panelHiddenByShortcut.listen(() => {
    playPanelCloseSound();
    disarmAndStopCapture().catch((error) => console.error("Failed to disarm key capture:", error));
  });
}
