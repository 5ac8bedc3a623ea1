import { useEffect } from "react";
import { isDesktopShell } from "@/bridge/host";
import { setCurrentWindowTitle } from "@/bridge/window";
import { stripBrandPrefix } from "@/frame/page/pageTitles";

function setWindowTitle(text: string): void {
  document.title = text;
  if (isDesktopShell()) setCurrentWindowTitle(text).catch(() => {});
}

export function usePageTitle(title = ""): void {
  useEffect(() => setWindowTitle(stripBrandPrefix(title)), [title]);
}
