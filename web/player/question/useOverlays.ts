import { useState } from "react";
import type { VideoRequest } from "@/resources/video/videoRequest";

type Overlay = "feedback" | "notes" | "reviewSteps" | "finish" | "skipLast" | "resources";

export type Overlays = ReturnType<typeof useOverlays>;

/** What lies over the question: one dialog or the drawer at a time, and a video above that. */
export function useOverlays() {
  const [shown, setShown] = useState<Overlay | null>(null);
  const [videoRequest, setVideoRequest] = useState<VideoRequest | null>(null);
  return {
    shown,
    isAnyOpen: shown !== null || videoRequest !== null,
    show: (overlay: Overlay) => setShown(overlay),
    close: () => setShown(null),
    videoRequest,
    setVideoRequest,
  };
}
