import { useEffect, useEffectEvent } from "react";

/** Acts a while after `active` turns true, unless the screen has been left by then. */
export function useDelay(active: boolean, delayMs: number, action: () => void): void {
  const act = useEffectEvent(action);
  useEffect(() => {
    if (!active) return;
    const timer = setTimeout(() => act(), delayMs);
    return () => clearTimeout(timer);
  }, [active, delayMs]);
}
