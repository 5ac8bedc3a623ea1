import { useEffect, useState } from "react";

const INTERVAL_MS = 100;
const EASING = 0.16;
const SMALLEST_MOVE = 0.1;

/** Glides towards the reported percentage, which jumps by whole files; only the end reads 100. */
export function useDownloadProgressDisplay(percent: number): number {
  const target = Math.min(100, Math.max(0, Math.round(percent) || 0));
  const [eased, setEased] = useState(0);

  useEffect(() => {
    const timer = setInterval(() => {
      setEased((shown) => {
        if (target <= shown) return target;
        const next = Math.min(shown + (target - shown) * EASING, 99);
        return next - shown >= SMALLEST_MOVE ? next : shown;
      });
    }, INTERVAL_MS);
    return () => clearInterval(timer);
  }, [target]);

  return target === 100 ? 100 : Math.round(Math.min(eased, target));
}
