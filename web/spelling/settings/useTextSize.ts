import { useLayoutEffect } from "react";
import { DEFAULT_SETTINGS } from "./settingsRules";

/** Sizes the whole page's text. The size stays when the caller goes, for the exercises. */
export function useTextSize(size = DEFAULT_SETTINGS.currentFontSize): void {
  useLayoutEffect(() => {
    const isEnlarged = size > DEFAULT_SETTINGS.currentFontSize;
    document.documentElement.style.fontSize = isEnlarged ? `${size}px` : "";
  }, [size]);
}
