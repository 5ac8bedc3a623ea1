import { useEffect, useEffectEvent, useRef } from "react";
import type { LearningEvent } from "@/data/learning-events/learningEvent";
import { trackLearningEvent } from "@/data/learning-events/learningEventQueue";

type Events = LearningEvent | readonly LearningEvent[] | null | undefined;

function trackAll(events: Events): void {
  for (const event of [events ?? []].flat()) trackLearningEvent(event);
}

/** Records the events whenever `key` takes a new truthy value. A falsy key forgets nothing. */
export function useLearningEventOnKey(key: unknown, events: Events): void {
  const recordedKey = useRef<unknown>(undefined);
  const record = useEffectEvent(() => trackAll(events));

  useEffect(() => {
    if (!key || key === recordedKey.current) return;
    recordedKey.current = key;
    record();
  }, [key]);
}

/** Records the events once each time `active` turns true. */
export function useLearningEventWhenActive(active: boolean, events: Events): void {
  const record = useEffectEvent(() => trackAll(events));

  useEffect(() => {
    if (active) record();
  }, [active]);
}
