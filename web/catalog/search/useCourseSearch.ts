import { useEffect, useEffectEvent, useRef, useState } from "react";
import { trackLearningEvent } from "@/data/learning-events/learningEventQueue";
import {
  clearSearchOrigin,
  readSearchOrigin,
  readSearchText,
  saveSearchText,
} from "./searchMemory";

export type CourseSearch = ReturnType<typeof useCourseSearch>;

/** The dashboard's search text, and whether the focus is owed to the summary of its results. */
export function useCourseSearch() {
  const field = useRef<HTMLInputElement>(null);
  const [text, setText] = useState(readSearchText);
  // A learner who comes back from a result goes on with the results.
  const [owesFocus, setOwesFocus] = useState(() => readSearchOrigin() !== null);
  const lastRecorded = useRef("");

  function record() {
    const query = text.trim().toLowerCase();
    if (query && query !== lastRecorded.current) trackLearningEvent({ kind: "course_search" });
    lastRecorded.current = query;
  }

  function change(next: string) {
    setText(next);
    saveSearchText(next);
    setOwesFocus(false);
    if (!next) lastRecorded.current = "";
  }

  const recordOnLeaving = useEffectEvent(record);
  useEffect(() => {
    clearSearchOrigin();
    return () => recordOnLeaving();
  }, []);

  return {
    field,
    text,
    isActive: text.trim() !== "",
    owesFocus,
    change,
    record,
    submit() {
      record();
      setOwesFocus(text.trim() !== "");
    },
    /** The results go away, possibly with the focus among them, so the field takes it. */
    clear() {
      field.current?.focus();
      change("");
    },
    focusGiven: () => setOwesFocus(false),
  };
}
