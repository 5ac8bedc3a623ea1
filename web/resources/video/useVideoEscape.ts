import { useEffect, useEffectEvent } from "react";
import { platform } from "@/bridge/os";
import { setVideoModalEscapeWatch, videoModalEscape } from "@/bridge/shell";

const setWatch = (enabled: boolean) => void setVideoModalEscapeWatch(enabled).catch(() => {});

/** Escape closes the video, and only the video, wherever the focus is. */
export function useVideoEscape(onEscape: () => void): void {
  const close = useEffectEvent(onEscape);

  useEffect(() => {
    function onKeyDown(event: KeyboardEvent) {
      if (event.key !== "Escape") return;
      event.preventDefault();
      event.stopImmediatePropagation();
      close();
    }
    window.addEventListener("keydown", onKeyDown, true);
    return () => window.removeEventListener("keydown", onKeyDown, true);
  }, []);

  // Keys pressed inside an embedded player's frame never reach the page; the shell sees them.
  // A window's commands run in order, so a late switch-on cannot outlive the switch-off.
  useEffect(() => {
    if (platform() !== "windows") return;
    const stopListening = videoModalEscape.listen(() => close());
    setWatch(true);
    return () => {
      stopListening();
      setWatch(false);
    };
  }, []);
}
