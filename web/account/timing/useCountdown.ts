import { useEffect, useState } from "react";

const endAfter = (seconds: number) => Date.now() + seconds * 1000;

/**
 * The seconds left, and a way to set them. It reads the clock rather than counting ticks, because
 * timers are slowed while the user looks for a code in another window.
 */
export function useCountdown(initialSeconds: number) {
  const [end, setEnd] = useState(() => endAfter(initialSeconds));
  const [secondsLeft, setSecondsLeft] = useState(initialSeconds);

  useEffect(() => {
    const timer = setInterval(() => {
      const left = Math.max(Math.round((end - Date.now()) / 1000), 0);
      setSecondsLeft(left);
      if (left === 0) clearInterval(timer);
    }, 1000);
    return () => clearInterval(timer);
  }, [end]);

  function restart(seconds: number) {
    setEnd(endAfter(seconds));
    setSecondsLeft(seconds);
  }

  return [secondsLeft, restart] as const;
}
