import type { ComponentType } from "react";
import { createRoot } from "react-dom/client";
import { platform } from "@/bridge/os";
import { currentWindowLabel } from "@/bridge/window";

/** Both windows load this page, and each fetches only its own code. */
async function applicationOfThisWindow(): Promise<ComponentType> {
  const isMobile = platform() === "android" || platform() === "ios";
  if (currentWindowLabel() === "panel" && !isMobile) {
    return (await import("@/practice/panel/GuidedPanelApp")).GuidedPanelApp;
  }
  return (await import("./MainWindow")).MainWindow;
}

void applicationOfThisWindow().then((Application) => {
  const root = document.getElementById("root");
  if (root) createRoot(root).render(<Application />);
});
