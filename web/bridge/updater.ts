import { invoke } from "./invoke";

export interface Update {
  version: string;
  /** The release notes; may be empty. */
  body: string;
  /** The feed's manifest. */
  rawJson: { platforms: Record<string, { url: string; signature: string } | undefined> };
}

/** Gives null unless the feed offers a newer version. */
export function checkForUpdate(): Promise<Update | null> {
  return invoke("plugin:updater|check");
}

/** Replaces the program file with the verified update, which runs after a restart. */
export function replaceProgramWithUpdate(): Promise<void> {
  return invoke("plugin:updater|download_and_install");
}

/** Shuts the application down in order and starts the installer; settles only on failure. */
export function downloadAndInstallUpdate(): Promise<void> {
  return invoke("download_and_install_update");
}
