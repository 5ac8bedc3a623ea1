import { findHost } from "./host";

/** A line on which the native side answers later. Pass its `id` as a command's argument. */
export interface Channel {
  readonly id: number;
  close(): void;
}

export function openChannel<Message>(onMessage: (message: Message) => void): Channel {
  const host = findHost();
  const id = host?.registerCallback((payload) => onMessage(payload as Message)) ?? 0;
  return { id, close: () => host?.releaseCallback(id) };
}
