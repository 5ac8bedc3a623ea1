import { useEffect, useEffectEvent, useRef, useState } from "react";
import { focusNow } from "@/frame/focus/moveFocus";
import type { DownloadStage } from "./downloadStage";

/** Keeps the focus among the buttons of the returned box, and gives it back at the end. */
export function useDownloadModalFocus(
  stage: DownloadStage,
  isSilent: boolean,
  onEscape: () => void,
) {
  const box = useRef<HTMLDivElement>(null);
  // Read while rendering: once the page is inert, its focus is gone.
  const [opener] = useState(() => document.activeElement);

  const onKeyDown = useEffectEvent((event: KeyboardEvent) => {
    if (event.key !== "Escape" && event.key !== "Tab") return;
    // The question whether to close the application can open above this dialog.
    if (box.current?.closest("[inert]")) return;
    event.preventDefault();
    event.stopPropagation();
    if (event.key === "Escape") return onEscape();
    if (isSilent) return;
    const buttons = [...(box.current?.querySelectorAll("button") ?? [])];
    const index = buttons.findIndex((button) => button.matches(":focus"));
    focusNow(buttons.at((index + (event.shiftKey ? -1 : 1)) % buttons.length));
  });

  useEffect(() => {
    window.addEventListener("keydown", onKeyDown, true);
    return () => {
      window.removeEventListener("keydown", onKeyDown, true);
      if (opener instanceof HTMLElement) focusNow(opener);
    };
  }, [opener]);

  // Each stage draws its own buttons.
  useEffect(() => {
    if (isSilent) return;
    const frame = requestAnimationFrame(() => focusNow(box.current?.querySelector("button")));
    return () => cancelAnimationFrame(frame);
  }, [stage, isSilent]);

  return box;
}
