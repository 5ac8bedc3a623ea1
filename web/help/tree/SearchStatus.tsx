import { useEffect, useState } from "react";
import { searchSummary } from "./topicSearch";

const TYPING_PAUSE_MS = 700;

/** Says how many topics were found, once the typing pauses. */
export function SearchStatus({ query }: { query: string }) {
  const [message, setMessage] = useState("");

  useEffect(() => {
    // Emptied first, so that the same words are spoken again.
    setMessage("");
    if (!query) return;
    const timer = setTimeout(() => setMessage(searchSummary(query)), TYPING_PAUSE_MS);
    return () => clearTimeout(timer);
  }, [query]);

  return (
    <div role="status" aria-live="polite" className="sr-only">
      {message}
    </div>
  );
}
