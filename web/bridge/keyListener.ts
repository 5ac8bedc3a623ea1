import { defineEvent } from "./events";
import { invoke } from "./invoke";

/** Holds exactly one chord. */
export type RecordedKey = [chord: string];

export interface TimedKey {
  key: string;
  /** Milliseconds since the Unix epoch. */
  timestamp: number;
}

/** A chord such as "Ctrl+S", pressed in another program or in one of our own pages. */
export const keyPressed = defineEvent<string>("key-pressed");

/** Listens whichever program is in front, until `stopKeyListener`. */
export function startKeyListener(): Promise<void> {
  return invoke("plugin:key-listener|start_key_listener");
}

/** Also empties both records and the shortcut watch, but leaves capture armed. */
export function stopKeyListener(): Promise<void> {
  return invoke("plugin:key-listener|stop_key_listener");
}

/** Takes the chords recorded since the listener last started. */
export function getRecordedKeys(): Promise<RecordedKey[]> {
  return invoke("plugin:key-listener|get_recorded_keys");
}

/** Takes every chord since capture was armed. Disarming discards them, so read first. */
export function getRecordedKeysWithTimestamps(): Promise<TimedKey[]> {
  return invoke("plugin:key-listener|get_recorded_keys_with_timestamps");
}

/** While capture is armed, the listener runs whenever another program is in front. */
export function setSystemActionCaptureArmed(armed: boolean): Promise<void> {
  return invoke("plugin:key-listener|set_system_action_capture_armed", { armed });
}

export function getSystemActionCaptureArmed(): Promise<boolean> {
  return invoke("plugin:key-listener|get_system_action_capture_armed");
}

/** Has these chords reported while capture is armed and one of our windows is in front. */
export function setOsShortcutWatch(patterns: readonly string[]): Promise<void> {
  return invoke("plugin:key-listener|set_os_shortcut_watch", { patterns });
}

export function setMacWindowFocus(focused: boolean): Promise<void> {
  return invoke("plugin:key-listener|set_mac_window_focus", { focused });
}
