import type { ComponentType } from "react";
import { createRoot } from "react-dom/client";

/** Both windows load this page, and each fetches only its own code. */
async function applicationOfThisWindow(): Promise<ComponentType> {
  return (await import("./MainWindow")).MainWindow;
}

void applicationOfThisWindow().then((Application) => {
  const root = document.getElementById("root");
  if (root) createRoot(root).render(<Application />);
});
