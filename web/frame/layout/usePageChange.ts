import { useEffect, useEffectEvent } from "react";
import { announceCoalesced } from "@/frame/announcer/announce";
import { afterPaint } from "@/frame/focus/afterPaint";
import { CONTENT_ID, focusPageHeading, focusSkipLink } from "@/frame/focus/pageFocus";
import { isPublicAuthPath } from "@/frame/routing/paths";
import { readModuleFocusIntent } from "@/state/course/navigation/focusIntents";

// Every screen mounts a layout of its own, so what links one page to the next lives outside them.
let lastPath: string | null = null;
let isIntroductionDue = false;
// The first page after a start with a stored session, which no sign-in has given the focus.
let isStartFocusDue = true;

/** Account screens, the page after them and a course opened at a module place the focus themselves. */
function needsIntroduction(from: string | null, to: string): boolean {
  if (from === null || isPublicAuthPath(from) || isPublicAuthPath(to)) return false;
  return to !== "/course" || readModuleFocusIntent() === null;
}

function focusSkipLinkOnceAtStart(): void {
  isStartFocusDue = false;
  if (document.activeElement === document.body || document.activeElement === null) focusSkipLink();
}

/** Does for a new page what loading one would: back to the top, title spoken, focus on it. */
export function usePageChange(pathname: string, announcedTitle: string | undefined): void {
  const introduce = useEffectEvent(() => {
    isIntroductionDue = false;
    if (announcedTitle) announceCoalesced("spa-page-title", announcedTitle);
    focusPageHeading();
  });

  useEffect(() => {
    const frame = requestAnimationFrame(() => {
      const content = document.getElementById(CONTENT_ID);
      if (content) content.scrollTop = 0;
    });
    if (pathname !== lastPath) isIntroductionDue = needsIntroduction(lastPath, pathname);
    if ((lastPath !== null && pathname !== lastPath) || isPublicAuthPath(pathname)) {
      isStartFocusDue = false;
    }
    lastPath = pathname;
    // It stays due when a screen swaps its layout for another within these two frames.
    const cancelIntroduction = isIntroductionDue
      ? afterPaint(() => introduce())
      : isStartFocusDue
        ? afterPaint(focusSkipLinkOnceAtStart)
        : undefined;
    return () => {
      cancelAnimationFrame(frame);
      cancelIntroduction?.();
    };
  }, [pathname]);
}
