import { type ComponentType, StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { platform } from "@/bridge/os";
import { currentWindowLabel } from "@/bridge/window";
import { isMobilePlatform } from "@/data/browser/isMobilePlatform";

// Style sheets choose the platform's own font faces by it, from the first layout on.
const system = platform();
if (system) document.documentElement.dataset.platform = system;

/** Both windows load this page, and each fetches only its own code. */
async function applicationOfThisWindow(): Promise<ComponentType> {
  if (currentWindowLabel() === "panel" && !isMobilePlatform()) {
    return (await import("@/practice/panel/GuidedPanelApp")).GuidedPanelApp;
  }
  const { MainWindow, restoreLanguage } = await import("./MainWindow");
  await restoreLanguage();
  return MainWindow;
}

void applicationOfThisWindow().then((Application) => {
  const root = document.getElementById("root");
  if (root) {
    createRoot(root).render(
      <StrictMode>
        <Application />
      </StrictMode>,
    );
  }
});
