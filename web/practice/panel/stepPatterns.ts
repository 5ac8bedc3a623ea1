import type { ActionStep } from "@/data/records/actionStep";
import { watchPatternVariants } from "@/exercise/chords/watchPatterns";
import { stepKeys } from "@/exercise/steps/stepKeys";
import { isTypingStep } from "@/exercise/steps/stepKinds";

/** What the native shortcut watch must report for a step while one of our windows is in front. */
export function nativeWatchPatternsForStep(step: ActionStep): string[] {
  const [expected = ""] = stepKeys(step);
  if (!isTypingStep(step)) return watchPatternVariants(expected);
  const keys = [...expected.trim()].map((letter) =>
    letter === " " ? "Space" : letter.toUpperCase(),
  );
  return [...new Set(keys)];
}
