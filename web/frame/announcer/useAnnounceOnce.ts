import { useEffect } from "react";
import { announce } from "./announce";

const takenKeys = new Set<string>();

/** Announces politely once per stretch of `active`, however many components share the key. */
export function useAnnounceOnce(key: string, message: string, active: boolean): void {
  useEffect(() => {
    if (!active) {
      takenKeys.delete(key);
    } else if (message.trim() && !takenKeys.has(key)) {
      takenKeys.add(key);
      announce(message);
    }
  }, [key, message, active]);
}
