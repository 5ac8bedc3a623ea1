import { useEffect, useLayoutEffect, useRef } from "react";
import { createPortal } from "react-dom";
import styles from "./ShortcutTooltip.module.css";

const GAP_PX = 8;

interface TooltipBubbleProps {
  anchor: HTMLElement;
  content: string;
  onEscape: () => void;
}

/** Centres the bubble below the anchor, or as near to that as the window's edges allow. */
function place(bubble: HTMLElement, anchor: HTMLElement): void {
  const { top, bottom, left, width } = anchor.getBoundingClientRect();
  const centred = left + (width - bubble.offsetWidth) / 2;
  const fitsBelow = bottom + GAP_PX + bubble.offsetHeight <= window.innerHeight;
  bubble.style.left = `${Math.max(0, Math.min(centred, window.innerWidth - bubble.offsetWidth))}px`;
  bubble.style.top = `${fitsBelow ? bottom + GAP_PX : top - GAP_PX - bubble.offsetHeight}px`;
}

export function TooltipBubble({ anchor, content, onEscape }: TooltipBubbleProps) {
  const bubble = useRef<HTMLDivElement>(null);

  useLayoutEffect(() => {
    const follow = () => bubble.current && place(bubble.current, anchor);
    follow();
    window.addEventListener("scroll", follow, true);
    window.addEventListener("resize", follow);
    return () => {
      window.removeEventListener("scroll", follow, true);
      window.removeEventListener("resize", follow);
    };
  });

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => event.key === "Escape" && onEscape();
    window.addEventListener("keydown", onKeyDown, true);
    return () => window.removeEventListener("keydown", onKeyDown, true);
  }, [onEscape]);

  return createPortal(
    <div ref={bubble} role="tooltip" aria-hidden="true" className={styles.bubble}>
      {content}
    </div>,
    document.getElementById("modal-overlay") ?? document.body,
  );
}
