import type { FocusResult } from "@/bridge/desktop";
import { announce } from "@/frame/announcer/announce";

/** Tells the learner whether the file is now in front, and what to press if it is not. */
export function announceOpenOutcome(label: string, focus: FocusResult | undefined): void {
  if (!focus?.supported) {
    announce(
      `Open request sent for ${label}. Switch to the application if the file is not visible.`,
    );
  } else if (!focus.matchedWindow) {
    announce(
      `Could not confirm that ${label} is in front. Try Open Files again, or press Alt+Tab to look for it.`,
      "assertive",
    );
  } else if (!focus.activated) {
    announce(
      `${label} is open, but focus could not be moved to it. Press Alt+Tab to switch to it.`,
      "assertive",
    );
  } else {
    announce(`${label} opened.`);
  }
}
