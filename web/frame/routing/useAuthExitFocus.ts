import { useEffect, useRef } from "react";
import { afterPaint } from "@/frame/focus/afterPaint";
import { focusWithTemporaryTabIndex } from "@/frame/focus/moveFocus";
import { focusSkipLink } from "@/frame/focus/pageFocus";
import { isPublicAuthPath } from "./paths";

/** After signing in, starts the user at the top of the application, on the skip link. */
export function useAuthExitFocus(pathname: string): void {
  const wasPublic = useRef(false);

  useEffect(() => {
    const hasLeft = wasPublic.current && !isPublicAuthPath(pathname);
    wasPublic.current = isPublicAuthPath(pathname);
    if (!hasLeft) return;
    // Going by way of the body resets the screen reader's position, which was in the old form.
    focusWithTemporaryTabIndex(document.body);
    return afterPaint(focusSkipLink);
  }, [pathname]);
}
