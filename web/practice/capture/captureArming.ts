import {
  getSystemActionCaptureArmed,
  setOsShortcutWatch,
  setSystemActionCaptureArmed,
  stopKeyListener,
} from "@/bridge/keyListener";
import { broadcast, systemActionCaptureArmed } from "@/bridge/panelProtocol";

let lastKnownArmed = false;

/** While capture is armed, keys pressed in other programs are reported and recorded. */
export async function setCaptureArmed(armed: boolean): Promise<void> {
  lastKnownArmed = armed;
  await setSystemActionCaptureArmed(armed);
  broadcast(systemActionCaptureArmed, armed);
  if (!armed) await setOsShortcutWatch([]).catch(() => {});
}

/** Also tells both windows the value. Falls back on the last one that this page has seen. */
export async function readCaptureArmed(): Promise<boolean> {
  try {
    lastKnownArmed = await getSystemActionCaptureArmed();
    broadcast(systemActionCaptureArmed, lastKnownArmed);
  } catch {
    // Outside the desktop shell there is nothing to ask.
  }
  return lastKnownArmed;
}

export async function disarmAndStopCapture(): Promise<void> {
  await setCaptureArmed(false);
  await stopKeyListener();
}
