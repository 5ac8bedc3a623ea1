import { useEffect, useState } from "react";

/** A percentage that climbs to 100 by itself, for a request that reports no progress. */
export function useTimedPercent(step: number, intervalMs: number): number {
  const [percent, setPercent] = useState(0);
  const isFull = percent >= 100;
  useEffect(() => {
    if (isFull) return;
    const timer = setInterval(() => setPercent((now) => Math.min(now + step, 100)), intervalMs);
    return () => clearInterval(timer);
  }, [isFull, step, intervalMs]);
  return percent;
}
