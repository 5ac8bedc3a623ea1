import { useEffect, useRef } from "react";
import { keyPressed } from "@/bridge/keyListener";
import { broadcast, nativeWatchPatterns, systemActionCaptureArmed } from "@/bridge/panelProtocol";
import { isSameChord } from "@/exercise/chords/canonicalChord";
import { chordSkipReason } from "@/exercise/chords/chordSkipReason";
import { normaliseChord, updateKeyLatch } from "@/exercise/chords/keyEventChord";
import { canWatchReport } from "@/exercise/chords/watchPatterns";
import { lastKnownArmed, readCaptureArmed } from "./captureArming";

/**
 * The native listener rests while one of our windows is in front. This reports the keys pressed in
 * this page in its place, except those that the native shortcut watch reports.
 */
export function useGuidedKeyCapture(guidedModeActive: boolean): void {
  const isArmed = useRef(lastKnownArmed());
  const leftToWatch = useRef<string[]>([]);

  useEffect(() => {
    const stopArmed = systemActionCaptureArmed.listen((armed) => {
      isArmed.current = armed;
    });
    const stopPatterns = nativeWatchPatterns.listen((patterns) => {
      leftToWatch.current = patterns.filter(canWatchReport);
    });
    void readCaptureArmed();
    return () => {
      stopArmed();
      stopPatterns();
    };
  }, []);

  useEffect(() => {
    if (!guidedModeActive) return;
    const latch = { insertHeld: false, superHeld: false };
    const report = (event: KeyboardEvent) => {
      updateKeyLatch(event, latch);
      if (!isArmed.current || chordSkipReason(event, latch)) return;
      const chord = normaliseChord(event, latch);
      if (!chord || leftToWatch.current.some((pattern) => isSameChord(pattern, chord))) return;
      broadcast(keyPressed, chord);
    };
    const listening = new AbortController();
    const options = { capture: true, signal: listening.signal };
    window.addEventListener("keydown", report, options);
    window.addEventListener("keyup", report, options);
    // The release of a key that was down when the learner switched programs never arrives.
    const release = () => Object.assign(latch, { insertHeld: false, superHeld: false });
    window.addEventListener("blur", release, { signal: listening.signal });
    return () => listening.abort();
  }, [guidedModeActive]);
}
