import { isDesktopShell } from "./host";

function isMobileUserAgent(): boolean {
  return /Android|iPhone|iPad|iPod/i.test(globalThis.navigator?.userAgent ?? "");
}

/** Whether the features that need a desktop, and a keyboard, apply. */
export function hasDesktopFeatures(): boolean {
  return isDesktopShell() && !isMobileUserAgent();
}
