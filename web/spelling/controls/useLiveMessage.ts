import { useEffect, useRef, useState } from "react";

/** The text of a live region. It is emptied first, so that the same words are spoken again. */
export function useLiveMessage(delayMs: number) {
  const [message, setMessage] = useState("");
  const timer = useRef<number>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  function say(text: string) {
    setMessage("");
    clearTimeout(timer.current);
    timer.current = window.setTimeout(() => setMessage(text), delayMs);
  }

  return [message, say] as const;
}
