import type { ExerciseRecord } from "@/data/records/exercise";
import { stepAnswersOf, stepsOf } from "@/exercise/answers/stepRows";
import { chordDisplayText, stepDisplayText } from "@/player/card/stepDisplayText";

interface PerformedStepRow {
  key: string;
  stepIdx: number;
  stepTitle: string;
  /** The chord that ended the step. */
  chord: string;
}

export function performedStepRows(exercise: ExerciseRecord, answer: unknown): PerformedStepRow[] {
  const steps = stepsOf(exercise);
  if (steps.length === 0) return [];
  return stepAnswersOf(answer).map(({ keys, ...entry }, position) => {
    const stepIdx = entry.stepIdx ?? position;
    return {
      key: `${stepIdx}-${position}`,
      stepIdx,
      stepTitle: stepDisplayText(steps[stepIdx]) || `Step ${stepIdx + 1}`,
      chord: chordDisplayText(keys.at(-1)?.join(" + ") ?? ""),
    };
  });
}
