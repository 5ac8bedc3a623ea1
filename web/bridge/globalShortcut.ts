import { openChannel } from "./channel";
import { invoke } from "./invoke";

/**
 * Asks for a system-wide shortcut and resolves with the way to give it up. The access table grants
 * this to no window at present, so callers need a fallback for the rejection.
 */
export async function registerGlobalShortcut(
  shortcut: string,
  onPressed: () => void,
): Promise<() => Promise<void>> {
  const channel = openChannel(onPressed);
  try {
    await invoke("plugin:global-shortcut|register", { shortcut, callback: channel.id });
  } catch (error) {
    channel.close();
    throw error;
  }
  return () => {
    channel.close();
    return invoke("plugin:global-shortcut|unregister", { shortcut });
  };
}
