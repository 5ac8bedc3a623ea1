import { useEffect, useEffectEvent } from "react";
import { isSameChord } from "@/exercise/chords/canonicalChord";

/** Each is Alt+Shift with a letter. */
const LETTERS = { speak: "J", hide: "K", advance: "U" } as const;

export type GuidedKey = keyof typeof LETTERS;

const GUIDED_KEYS = Object.keys(LETTERS) as GuidedKey[];

/** Which of the panel's own keys a chord is, in either order of its modifiers. */
export function guidedKeyOf(chord: string): GuidedKey | undefined {
  return GUIDED_KEYS.find((key) => isSameChord(chord, `Alt+Shift+${LETTERS[key]}`));
}

function guidedKeyOfEvent(event: KeyboardEvent): GuidedKey | undefined {
  if (!event.altKey || !event.shiftKey || event.ctrlKey || event.metaKey) return undefined;
  return GUIDED_KEYS.find(
    (key) => event.code === `Key${LETTERS[key]}` || event.key.toUpperCase() === LETTERS[key],
  );
}

/** Handles the panel's keys when they are pressed in this page, before anything else sees them. */
export function useGuidedKeys(handlers: Record<GuidedKey, () => void>): void {
  const onKeyDown = useEffectEvent((event: KeyboardEvent) => {
    const key = guidedKeyOfEvent(event);
    if (!key) return;
    event.preventDefault();
    event.stopPropagation();
    if (!event.repeat) handlers[key]();
  });
  useEffect(() => {
    const listener = (event: KeyboardEvent) => onKeyDown(event);
    window.addEventListener("keydown", listener, true);
    return () => window.removeEventListener("keydown", listener, true);
  }, []);
}
