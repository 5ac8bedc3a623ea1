import {
  getSystemActionCaptureArmed,
  setOsShortcutWatch,
  setSystemActionCaptureArmed,
  stopKeyListener,
} from "@/bridge/keyListener";
import { broadcast, systemActionCaptureArmed } from "@/bridge/panelProtocol";

let knownArmed = false;

/** What this page last set or read; it stands in for the flag when reading it fails. */
export function lastKnownArmed(): boolean {
  return knownArmed;
}

/** While capture is armed, keys pressed in other programs are reported and recorded. */
export async function setCaptureArmed(armed: boolean): Promise<void> {
  knownArmed = armed;
  await setSystemActionCaptureArmed(armed);
  broadcast(systemActionCaptureArmed, armed);
  if (!armed) await setOsShortcutWatch([]).catch(() => {});
}

/** Also tells both windows the value. Falls back on the last one that this page has seen. */
export async function readCaptureArmed(): Promise<boolean> {
  try {
    knownArmed = await getSystemActionCaptureArmed();
    broadcast(systemActionCaptureArmed, knownArmed);
  } catch {
    // Outside the desktop shell there is nothing to ask.
  }
  return knownArmed;
}

export async function disarmAndStopCapture(): Promise<void> {
  await setCaptureArmed(false);
  await stopKeyListener();
}
