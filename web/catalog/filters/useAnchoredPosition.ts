import { type CSSProperties, type RefObject, useLayoutEffect, useState } from "react";

const GAP_PX = 8;

/** A fixed position just below the anchor and flush with its right edge. */
export function useAnchoredPosition(anchor: RefObject<HTMLElement | null>): CSSProperties {
  const [position, setPosition] = useState<CSSProperties>({});

  useLayoutEffect(() => {
    function measure() {
      const box = anchor.current?.getBoundingClientRect();
      if (!box) return;
      const top = box.bottom + GAP_PX;
      const maxHeight = window.innerHeight - top - GAP_PX;
      setPosition({
        top,
        maxHeight,
        "--right": `${window.innerWidth - box.right}px`,
      } as CSSProperties);
    }
    measure();
    const listening = new AbortController();
    window.addEventListener("resize", measure, listening);
    window.addEventListener("scroll", measure, { capture: true, signal: listening.signal });
    return () => listening.abort();
  }, [anchor]);

  return position;
}
