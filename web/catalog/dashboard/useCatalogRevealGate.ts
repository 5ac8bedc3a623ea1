import { useEffect, useState } from "react";
import { onDataEvent } from "@/data/browser/dataEvents";
import {
  resolveInitialApiCatalogGate,
  shouldForceInitialCatalogRevealFallback,
} from "@/data/courses/catalogGate";

const SECOND_LOOK_MS = 100;

const isOpen = async () => (await resolveInitialApiCatalogGate()) !== "waiting";

async function needsNoWaiting(): Promise<boolean> {
  if (await isOpen()) return true;
  await new Promise((resolve) => setTimeout(resolve, SECOND_LOOK_MS));
  return (await isOpen()) || shouldForceInitialCatalogRevealFallback();
}

/**
 * Whether the course list may be shown: not before the first synchronisation has had its chance,
 * so that a new learner does not take the built-in course for the whole catalog. Never taken back.
 */
export function useCatalogRevealGate(isLoadingList: boolean): boolean {
  const [isSettled, setIsSettled] = useState(false);
  const [isRevealed, setIsRevealed] = useState(false);
  if (isSettled && !isLoadingList && !isRevealed) setIsRevealed(true);

  useEffect(() => {
    const settle = () => setIsSettled(true);
    needsNoWaiting().then((isReady) => isReady && settle(), settle);
    const stops = [
      onDataEvent("courses-synced", settle),
      onDataEvent("courses-sync-failed", settle),
    ];
    window.addEventListener("offline", settle);
    return () => {
      for (const stop of stops) stop();
      window.removeEventListener("offline", settle);
    };
  }, []);

  return isRevealed;
}
