import { openChannel } from "./channel";
import { isDesktopShell } from "./host";
import { invoke } from "./invoke";

export type Unlisten = () => void;

/** An event broadcast to both windows, the sending one included. */
export interface BridgeEvent<Payload> {
  readonly name: string;
  /**
   * Commands of one window run in order, so the listener hears whatever its later commands cause.
   * Outside the desktop shell it hears nothing.
   */
  listen(listener: (payload: Payload) => void): Unlisten;
  emit(payload: Payload): Promise<void>;
}

export function defineEvent<Payload = void>(name: string): BridgeEvent<Payload> {
  const warn = (error: unknown) => console.warn(`[bridge] listener of ${name} failed:`, error);
  return {
    name,
    listen(listener) {
      if (!isDesktopShell()) return () => {};
      const channel = openChannel(listener);
      const subscription = { event: name, callback: channel.id };
      invoke("plugin:event|listen", subscription).catch(warn);
      return () => {
        channel.close();
        invoke("plugin:event|unlisten", subscription).catch(warn);
      };
    },
    emit: (payload) => invoke("plugin:event|emit", { event: name, payload: payload ?? null }),
  };
}
