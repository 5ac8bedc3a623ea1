import { useEffect, useState } from "react";

/**
 * The answer of a memoised query of the local database; nothing until the first one has settled.
 * A failure keeps the previous answer, or else gives `fallback`.
 */
export function useLocalQuery<Answer>(query: () => Promise<Answer>, fallback: Answer) {
  const [outcome, setOutcome] = useState<{ answer?: Answer }>();
  useEffect(() => {
    let isWanted = true;
    query().then(
      (answer) => isWanted && setOutcome({ answer }),
      (error: unknown) => {
        console.warn("[SpellingTool] A local query failed:", error);
        if (isWanted) setOutcome((previous) => previous ?? {});
      },
    );
    return () => {
      isWanted = false;
    };
  }, [query]);
  return outcome && (outcome.answer ?? fallback);
}
