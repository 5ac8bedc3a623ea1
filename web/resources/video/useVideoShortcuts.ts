import { useEffect, useEffectEvent } from "react";
import type { ChapterVideo } from "@/data/records/course";

interface Options {
  isEnabled?: boolean;
  onPlay(url: string): void;
}

/** Ctrl+1 to Ctrl+9 play the video at that position. */
export function useVideoShortcuts(
  videos: readonly ChapterVideo[] | undefined,
  { isEnabled = true, onPlay }: Options,
): void {
  const onKeyDown = useEffectEvent((event: KeyboardEvent) => {
    if (!event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
    const video = /^[1-9]$/.test(event.key) ? videos?.[Number(event.key) - 1] : undefined;
    if (!video) return;
    event.preventDefault();
    onPlay(video.url);
  });

  useEffect(() => {
    if (!isEnabled) return;
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [isEnabled]);
}
