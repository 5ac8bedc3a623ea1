import { useLayoutEffect, useRef } from "react";
import { subscribeToAnnouncements } from "./announce";
import { driveLiveRegions } from "./liveRegions";

export function LiveAnnouncer() {
  const polite = useRef<HTMLDivElement>(null);
  const assertive = useRef<HTMLDivElement>(null);

  useLayoutEffect(() => {
    if (!polite.current || !assertive.current) return;
    const regions = driveLiveRegions(polite.current, assertive.current);
    const unsubscribe = subscribeToAnnouncements(regions);
    return () => {
      unsubscribe();
      regions.stop();
    };
  }, []);

  // A modal dialog hides the rest of the page from screen readers, except `data-live-announcer`.
  return (
    <>
      <div
        ref={polite}
        role="status"
        aria-live="polite"
        aria-atomic="true"
        aria-relevant="additions text"
        className="sr-only"
        data-live-announcer="true"
      />
      <div
        ref={assertive}
        role="alert"
        aria-live="assertive"
        aria-atomic="true"
        className="sr-only"
        data-live-announcer="true"
      />
    </>
  );
}
