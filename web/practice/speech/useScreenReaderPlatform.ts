import { useState } from "react";
import { platform } from "@/bridge/os";

const SCREEN_READERS = {
  windows: ["narrator", "jaws", "nvda"],
  macos: ["voiceover"],
  linux: ["orca"],
  unknown: ["unknown"],
} as const;

function detectSystem(): keyof typeof SCREEN_READERS {
  const name = platform() ?? navigator.platform.toLowerCase();
  if (name.includes("win")) return "windows";
  if (name.includes("mac")) return "macos";
  return name.includes("linux") ? "linux" : "unknown";
}

/** The operating system, from the shell or else the browser, and the screen readers it has. */
export function useScreenReaderPlatform() {
  const [os] = useState(detectSystem);
  return { os, screenReader: SCREEN_READERS[os] };
}
