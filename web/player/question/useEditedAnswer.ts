import { useState } from "react";
import type { ExerciseStatus, UserAnswer } from "@/data/records/answer";

/** The answer in the widget. It follows the session whenever the stored answer changes. */
export function useEditedAnswer(status: ExerciseStatus | undefined) {
  const stored = status?.userAnswer ?? null;
  const [userAnswer, setUserAnswer] = useState<UserAnswer | null>(stored);
  const [followed, setFollowed] = useState(status);
  if (followed !== status) {
    setFollowed(status);
    setUserAnswer(stored);
  }
  return [userAnswer, setUserAnswer] as const;
}
